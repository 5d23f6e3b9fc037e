// See LookupChannel.h.
#include "LookupChannel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <memory>
#include <optional>

#include "HandedOverText.h"
#include "PrivateFolder.h"

namespace {

constexpr char MessageEnd = '\0';
// A UTF-16 unit takes at most three bytes of UTF-8 (a pair of them four).
constexpr qsizetype MaxMessageBytes = 3 * static_cast<qsizetype>(lexivane::MaxHandedOverLength) + 1;
// Generous for a machine under load, short enough that a stuck peer is
// soon forgotten.
constexpr int ConnectTimeoutMs = 2000;
constexpr int SendTimeoutMs = 2000;
constexpr int ReceiveTimeoutMs = 5000;

bool PeerIsThisUser(const QLocalSocket& socket) {
    return lexivane::PeerIsThisUser(static_cast<int>(socket.socketDescriptor()));
}

// The owner's lock on the file at path, held by the returned descriptor
// until it is closed; -1 when another process holds it or it cannot be
// had. A link in the lock's place is not followed.
int TakeOwnerLock(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The message's text, or nothing when the bytes are no message.
std::optional<QString> TextOf(const QByteArray& message) {
    if (message.indexOf(MessageEnd) != message.size() - 1) return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(message.first(message.size() - 1));
    if (decoder.hasError() ||
        static_cast<std::size_t>(text.size()) > lexivane::MaxHandedOverLength) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

QString LookupOwnerLock(const QString& address) { return address + QStringLiteral(".owner"); }

QString LookupChannelAddress() {
    const std::optional<std::filesystem::path> folder = lexivane::UserPrivateFolder();
    if (!folder) return QString();
    return QFile::decodeName((*folder / "lexivane-lookup").c_str());
}

bool HandOverToRunningWindow(const QString& text, const QString& address) {
    if (address.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(ConnectTimeoutMs) || !PeerIsThisUser(socket)) return false;
    QByteArray message =
        QString::fromStdU16String(lexivane::CutToHandedOverLength(text.toStdU16String())).toUtf8();
    message.append(MessageEnd);
    if (socket.write(message) != message.size()) return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(SendTimeoutMs)) return false;
    }
    socket.disconnectFromServer();
    return true;
}

LookupServer::LookupServer(const QString& address, QObject* parent)
    : QObject(parent), Address(address) {
    if (Address.isEmpty()) return;
    TryToOwn();
    // Takes over from an owner that is gone, and listens again should the
    // listener have stopped (the system refused it a connection).
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
        if (OwnerFd < 0) {
            TryToOwn();
        } else if (!IsListening()) {
            Listen();
        }
    });
    watch->start(OwnerRetryMs);
}

LookupServer::~LookupServer() {
    // The listener goes first, and its socket with it, then the lock: the
    // next owner finds nothing of this one's.
    delete Server;
    Server = nullptr;
    if (OwnerFd >= 0) ::close(OwnerFd);
}

bool LookupServer::IsListening() const { return Server && Server->isListening(); }

void LookupServer::TryToOwn() {
    OwnerFd = TakeOwnerLock(LookupOwnerLock(Address));
    if (OwnerFd >= 0) Listen();
}

// Only the owner gets here: a socket at the address is what a window that
// died left behind, or one that lost its listener.
void LookupServer::Listen() {
    delete Server;
    Clients = 0;
    QLocalServer::removeServer(Address);
    Server = new QLocalServer(this);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    // Connections past these wait in the system's queue, holding no
    // descriptor of this process.
    Server->setMaxPendingConnections(MaxClients);
    connect(Server, &QLocalServer::newConnection, this, &LookupServer::Accept);
    Server->listen(Address);
}

void LookupServer::Accept() {
    while (Server && Clients < MaxClients) {
        QLocalSocket* client = Server->nextPendingConnection();
        if (!client) break;
        ++Clients;
        // The end of a connection makes room for one that waits.
        connect(client, &QObject::destroyed, this, [this] {
            --Clients;
            QTimer::singleShot(0, this, &LookupServer::Accept);
        });
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (!PeerIsThisUser(*client)) {
            client->abort();
            client->deleteLater();
            continue;
        }
        // The bytes of the message so far, as long as the client lives.
        auto message = std::make_shared<QByteArray>();
        connect(client, &QLocalSocket::readyRead, this,
                [this, client, message] { Read(client, *message); });
        QTimer::singleShot(ReceiveTimeoutMs, client, [client] { client->abort(); });
        // Bytes that came with the connection.
        if (client->bytesAvailable() > 0) Read(client, *message);
    }
}

void LookupServer::Read(QLocalSocket* client, QByteArray& message) {
    message.append(client->read(MaxMessageBytes + 1 - message.size()));
    if (!message.contains(MessageEnd) && message.size() <= MaxMessageBytes) return;
    client->abort();
    if (const std::optional<QString> text = TextOf(message)) emit textHandedOver(*text);
}
