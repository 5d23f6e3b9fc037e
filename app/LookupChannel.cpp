// See LookupChannel.h.
#include "LookupChannel.h"

#include <QByteArray>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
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
constexpr int ProbeTimeoutMs = 500;
constexpr int LockTimeoutMs = 5000;

bool PeerIsThisUser(const QLocalSocket& socket) {
    return lexivane::PeerIsThisUser(static_cast<int>(socket.socketDescriptor()));
}

// Whether a window answers at address: a connection closed at once, which
// carries no message.
bool Answers(const QString& address) {
    QLocalSocket probe;
    probe.connectToServer(address);
    const bool answered = probe.waitForConnected(ProbeTimeoutMs);
    probe.abort();
    return answered;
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

LookupServer::LookupServer(const QString& address, QObject* parent) : QObject(parent) {
    if (!address.isEmpty()) Listen(address);
}

bool LookupServer::IsListening() const { return Server && Server->isListening(); }

void LookupServer::Listen(const QString& address) {
    // Two windows starting at once must not both find the socket dead and
    // each remove the other's.
    QLockFile lock(address + QStringLiteral(".lock"));
    if (!lock.tryLock(LockTimeoutMs)) return;
    if (Answers(address)) return;
    // What a window that died left behind.
    QLocalServer::removeServer(address);
    Server = new QLocalServer(this);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    Server->listen(address);
    connect(Server, &QLocalServer::newConnection, this, &LookupServer::Accept);
}

void LookupServer::Accept() {
    while (QLocalSocket* client = Server->nextPendingConnection()) {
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
