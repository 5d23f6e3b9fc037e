// The lookup channel between copies of the program, both ends in this
// process: a message reaches the listening window whole, anything else is
// dropped, one window listens at an address while a dead one's socket is
// replaced, there is no channel without a private folder, and (as root) a
// connection from another user is refused and another user's listener is
// sent nothing.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <memory>

#include "HandedOverText.h"
#include "LookupChannel.h"

namespace {

// Sends bytes as they are and closes.
void SendRaw(const QString& address, const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(address);
    QVERIFY(socket.waitForConnected(5000));
    socket.write(bytes);
    // The window reads in this thread, and may stop reading and close.
    QTRY_VERIFY(socket.bytesToWrite() == 0 || socket.state() != QLocalSocket::ConnectedState);
    socket.disconnectFromServer();
}

// Makes a socket file that no one listens on, as a window that died leaves.
void LeaveDeadSocket(const QString& address) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    const QByteArray path = address.toLocal8Bit();
    std::memcpy(where.sun_path, path.constData(), path.size() + 1);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof(where)), 0);
    ::close(fd);
}

class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QByteArray& value) : name(name), before(qgetenv(name)) {
        had = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had) {
            qputenv(name, before);
        } else {
            qunsetenv(name);
        }
    }

  private:
    const char* name;
    QByteArray before;
    bool had = false;
};

}  // namespace

class LookupChannelTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir runtime;
    QString Address() const { return runtime.filePath(QStringLiteral("lexivane-lookup")); }

  private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));
    }

    void TextReachesTheWindowWhole() {
        LookupServer server(Address());
        QVERIFY(server.IsListening());
        QSignalSpy received(&server, &LookupServer::textHandedOver);
        const QString longest(static_cast<qsizetype>(lexivane::MaxHandedOverLength), u'\u00E9');
        // The most bytes a message may take: every unit three of them.
        const QString widest(static_cast<qsizetype>(lexivane::MaxHandedOverLength), u'\u20AC');
        const QStringList texts{QStringLiteral("ice cream"), QStringLiteral("caf\u00E9 \U0001F600"),
                                QString(), longest, widest};
        for (const QString& text : texts) QVERIFY(HandOverToRunningWindow(text, Address()));
        // A longer text is cut by the sender.
        QVERIFY(HandOverToRunningWindow(longest + QStringLiteral("more"), Address()));
        QTRY_COMPARE(received.count(), texts.size() + 1);
        for (int k = 0; k < texts.size(); ++k) QCOMPARE(received[k][0].toString(), texts[k]);
        QCOMPARE(received.last()[0].toString(), longest);
    }

    void AnythingButAWholeMessageIsDropped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("closed before the end") << QByteArray("house");
        QTest::newRow("nothing at all") << QByteArray();
        QTest::newRow("NUL inside") << QByteArray("ho\0use\0", 7);
        QTest::newRow("bytes after the end") << QByteArray("house\0more", 10);
        QTest::newRow("not UTF-8") << QByteArray("caf\xE9\0", 5);
        QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF\0", 3);
        QTest::newRow("a surrogate in UTF-8") << QByteArray("\xED\xA0\x80\0", 4);
        QTest::newRow("one unit too long")
            << QByteArray(static_cast<qsizetype>(lexivane::MaxHandedOverLength) + 1, 'a') +
                   QByteArray(1, '\0');
        QTest::newRow("far too long") << QByteArray(1 << 20, 'a');
        QTest::newRow("ten megabytes with no end") << QByteArray(10 << 20, 'a');
    }

    void AnythingButAWholeMessageIsDropped() {
        QFETCH(QByteArray, bytes);
        LookupServer server(Address());
        QVERIFY(server.IsListening());
        QSignalSpy received(&server, &LookupServer::textHandedOver);
        SendRaw(Address(), bytes);
        // Messages are taken in the order they come: once the good one is
        // in, the bad one has been dealt with.
        QVERIFY(HandOverToRunningWindow(QStringLiteral("good"), Address()));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received[0][0].toString(), QStringLiteral("good"));
        QTest::qWait(50);
        QCOMPARE(received.count(), 1);
    }

    void OneWindowListensAndADeadOnesSocketIsReplaced() {
        {
            LookupServer first(Address());
            QVERIFY(first.IsListening());
            LookupServer second(Address());
            QVERIFY(!second.IsListening());
            QSignalSpy toFirst(&first, &LookupServer::textHandedOver);
            QVERIFY(HandOverToRunningWindow(QStringLiteral("house"), Address()));
            QTRY_COMPARE(toFirst.count(), 1);
        }
        QVERIFY(!HandOverToRunningWindow(QStringLiteral("house"), Address()));
        LeaveDeadSocket(Address());
        QVERIFY(QFile::exists(Address()));
        QVERIFY(!HandOverToRunningWindow(QStringLiteral("house"), Address()));
        LookupServer next(Address());
        QVERIFY(next.IsListening());
        QVERIFY(HandOverToRunningWindow(QStringLiteral("house"), Address()));
    }

    // Closing the listening window leaves the channel to another open one;
    // the sender reaches it without a window of its own.
    void ClosingTheListeningWindowLeavesTheChannelToAnother() {
        auto first = std::make_unique<LookupServer>(Address());
        LookupServer second(Address());
        QVERIFY(first->IsListening());
        QVERIFY(!second.IsListening());
        first.reset();
        QTRY_VERIFY_WITH_TIMEOUT(second.IsListening(), 5 * LookupServer::OwnerRetryMs);
        QSignalSpy received(&second, &LookupServer::textHandedOver);
        QVERIFY(HandOverToRunningWindow(QStringLiteral("house"), Address()));
        QTRY_COMPARE(received.count(), 1);
    }

    // A window that is alive but answers nothing (stopped, or its queue
    // full) keeps the channel: a newer window neither removes its socket nor
    // listens, until it is gone.
    void AnOwnerThatIsAliveIsNeverTakenOver() {
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const QByteArray lock = QFile::encodeName(LookupOwnerLock(Address()));
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(lock.constData(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
            LeaveDeadSocket(Address());
            if (::write(ready[1], "r", 1) != 1) ::_exit(2);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t{1});
        ::close(ready[0]);
        ::close(ready[1]);
        {
            LookupServer later(Address());
            QTest::qWait(2 * LookupServer::OwnerRetryMs + 500);
            QVERIFY(!later.IsListening());
            QVERIFY(QFile::exists(Address()));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            QTRY_VERIFY_WITH_TIMEOUT(later.IsListening(), 5 * LookupServer::OwnerRetryMs);
            QSignalSpy received(&later, &LookupServer::textHandedOver);
            QVERIFY(HandOverToRunningWindow(QStringLiteral("house"), Address()));
            QTRY_COMPARE(received.count(), 1);
        }
    }

    // About a thousand connections at once, with few descriptors to spare:
    // the window serves a few at a time, its listener never stops, and a
    // message gets through once they are gone.
    void AFloodOfConnectionsLeavesTheListenerListening() {
        LookupServer server(Address());
        QVERIFY(server.IsListening());
        QSignalSpy received(&server, &LookupServer::textHandedOver);
        rlimit before{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
        rlimit tight = before;
        tight.rlim_cur = static_cast<rlim_t>(QDir(QStringLiteral("/proc/self/fd")).count()) + 48;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
        int done[2];
        QCOMPARE(::pipe(done), 0);
        const QByteArray path = QFile::encodeName(Address());
        const pid_t child = ::fork();
        if (child == 0) {
            rlimit plenty = before;
            plenty.rlim_cur = std::min<rlim_t>(before.rlim_max, 4096);
            ::setrlimit(RLIMIT_NOFILE, &plenty);
            int connected = 0;
            for (int k = 0; k < 1060; ++k) {
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                sockaddr_un where{};
                where.sun_family = AF_UNIX;
                std::memcpy(where.sun_path, path.constData(), path.size() + 1);
                if (fd >= 0 &&
                    ::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof(where)) == 0) {
                    ++connected;
                }
            }
            if (::write(done[1], "d", 1) != 1) ::_exit(2);
            ::pause();
            ::_exit(0);
        }
        char byte = 0;
        while (::read(done[0], &byte, 1) != 1) {
        }
        // The window goes on with its work meanwhile.
        QTest::qWait(500);
        QVERIFY(server.IsListening());
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(done[0]);
        ::close(done[1]);
        // Once the flood's connections are dealt with (not each time
        // through the queue: a sender that finds no window opens one).
        bool handed = false;
        for (int k = 0; k < 50 && !handed; ++k) {
            handed = HandOverToRunningWindow(QStringLiteral("house"), Address());
            if (!handed) QTest::qWait(100);
        }
        QVERIFY(handed);
        ::setrlimit(RLIMIT_NOFILE, &before);
        QTRY_COMPARE(received.count(), 1);
        QVERIFY(server.IsListening());
    }

    // A sender that sends a byte now and then is dropped after a few
    // seconds; others are served meanwhile.
    void ASlowSenderIsDroppedAndOthersServed() {
        LookupServer server(Address());
        QSignalSpy received(&server, &LookupServer::textHandedOver);
        QLocalSocket slow;
        slow.connectToServer(Address());
        QVERIFY(slow.waitForConnected(5000));
        slow.write("h");
        QVERIFY(HandOverToRunningWindow(QStringLiteral("good"), Address()));
        QTRY_COMPARE(received.count(), 1);
        QTest::qWait(6000);
        // Dropped by now: the rest goes nowhere.
        QCOMPARE(slow.state(), QLocalSocket::UnconnectedState);
        slow.write(QByteArray("ouse\0", 5));
        QTest::qWait(200);
        QCOMPARE(received.count(), 1);
        QCOMPARE(received[0][0].toString(), QStringLiteral("good"));
    }

    void NoChannelWithoutAPrivateFolder() {
        QTemporaryDir open;
        QVERIFY(open.isValid());
        // A runtime folder and a temporary folder others may enter, and in
        // it a folder of the fall-back's name opened up.
        ::chmod(QFile::encodeName(open.path()).constData(), 0755);
        const QString own = open.filePath(QStringLiteral("lexivane-%1").arg(::geteuid()));
        QVERIFY(QDir().mkdir(own));
        ::chmod(QFile::encodeName(own).constData(), 0755);
        ScopedVariable xdg("XDG_RUNTIME_DIR", QFile::encodeName(open.path()));
        ScopedVariable tmpdir("TMPDIR", QFile::encodeName(open.path()));
        ScopedVariable cache("XDG_CACHE_HOME", QByteArray());
        ScopedVariable home("HOME", QByteArrayLiteral("relative"));
        QCOMPARE(LookupChannelAddress(), QString());
        LookupServer server;
        QVERIFY(!server.IsListening());
        QVERIFY(!HandOverToRunningWindow(QStringLiteral("house")));
        // Made private, the runtime folder is the channel's home.
        ::chmod(QFile::encodeName(open.path()).constData(), 0700);
        QCOMPARE(LookupChannelAddress(), open.filePath(QStringLiteral("lexivane-lookup")));
    }

    // A listener that runs as another user (one that took the address) is
    // sent nothing: the sender checks who listens before it writes.
    void NothingIsSentToAnotherUsersListener() {
        if (::geteuid() != 0) QSKIP("another user's listener needs root to make");
        QTemporaryDir shared;
        QVERIFY(shared.isValid());
        ::chmod(QFile::encodeName(shared.path()).constData(), 0777);
        const QByteArray socket = QFile::encodeName(shared.filePath(QStringLiteral("taken")));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // Exits with the number of bytes received (at most 100).
            ::alarm(20);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(200);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            std::memcpy(where.sun_path, socket.constData(), socket.size() + 1);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof(where)) != 0 ||
                ::listen(fd, 1) != 0) {
                ::_exit(201);
            }
            if (::write(ready[1], "r", 1) != 1) ::_exit(202);
            const int client = ::accept(fd, nullptr, nullptr);
            if (client < 0) ::_exit(203);
            char bytes[100];
            size_t received = 0;
            for (ssize_t got; (got = ::read(client, bytes, sizeof bytes)) > 0;) {
                received += static_cast<size_t>(got);
            }
            ::_exit(static_cast<int>(std::min<size_t>(received, 100)));
        }
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t{1});
        QVERIFY(!HandOverToRunningWindow(QStringLiteral("secret"), QFile::decodeName(socket)));
        int status = -1;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void AnotherUsersConnectionIsRefused() {
        if (::geteuid() != 0) QSKIP("another user's connection needs root to make");
        LookupServer server(Address());
        QVERIFY(server.IsListening());
        QSignalSpy received(&server, &LookupServer::textHandedOver);
        // Let the other user reach the socket, which the folder otherwise
        // keeps from them.
        const QByteArray folder = QFile::encodeName(runtime.path());
        const QByteArray socket = QFile::encodeName(Address());
        ::chmod(folder.constData(), 0711);
        ::chmod(socket.constData(), 0777);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un where{};
            where.sun_family = AF_UNIX;
            std::memcpy(where.sun_path, socket.constData(), socket.size() + 1);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof(where)) != 0) ::_exit(3);
            const char message[] = "intruder";
            ::_exit(::write(fd, message, sizeof(message)) == sizeof(message) ? 0 : 4);
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        ::chmod(folder.constData(), 0700);
        QCOMPARE(status, 0);
        QVERIFY(HandOverToRunningWindow(QStringLiteral("good"), Address()));
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received[0][0].toString(), QStringLiteral("good"));
    }
};

QTEST_GUILESS_MAIN(LookupChannelTest)
#include "LookupChannelTest.moc"
