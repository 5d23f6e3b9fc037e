// Tests of the settings file that keeps the chosen language off Windows: the
// key path and value name as they appear in the file, a value read up to its
// first NUL, and stores that cannot be read or parsed, which read as the
// default and lose nothing when written.
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <memory>

#include "LanguageSetting.h"
#include "SettingsStore.h"

namespace {

const QString KeyPath = QStringLiteral("Software\\Lexivane");
const QString ValueName = QStringLiteral("Language");
const QString Default = QStringLiteral("<default>");

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An environment variable put back as it was when the test ends.
struct SavedVariable {
    explicit SavedVariable(const char* name)
        : name(name), value(qgetenv(name)), set(qEnvironmentVariableIsSet(name)) {}
    ~SavedVariable() {
        if (set) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    }
    const char* name;
    QByteArray value;
    bool set;
};

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> folder;
    QString Config() const { return folder->path() + QStringLiteral("/config"); }
    QString File() const { return Config() + QStringLiteral("/Lexivane.conf"); }

  private slots:
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    // The command-line tools read the saved language without Qt, from the
    // file this store writes, found by the same rule.
    void TheToolsReadWhatTheWindowSaved() {
        for (const QString& value :
             {QStringLiteral("German"), QStringLiteral(" odd = \"text\";"), QString()}) {
            QCOMPARE(RegWriteString(File(), KeyPath, ValueName, value), 0);
            QCOMPARE(QString::fromStdString(
                         lexivane::SavedLanguageInSettings(Contents(File()).toStdString())),
                     value);
        }
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", Config().toUtf8());
        QCOMPARE(CurrentUserSettingsFile(), Config() + QStringLiteral("/Lexivane/Lexivane.conf"));
        qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
        QCOMPARE(CurrentUserSettingsFile(),
                 QDir::homePath() + QStringLiteral("/.config/Lexivane/Lexivane.conf"));
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void WrittenValueReadsBackUnderItsKeyPath() {
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("Portuguese")), 0);
        QCOMPARE(Contents(File()), QByteArray("[Software]\nLexivane\\Language=Portuguese\n"));
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QStringLiteral("Portuguese"));
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QString()), 0);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QString());
        QCOMPARE(QDir(Config()).entryList(QDir::Files),
                 QStringList{"Lexivane.conf"});  // no temporary file left behind
    }

    // Saving replaces the file, a new one each time; a value stored
    // already leaves it as it is, unless it differs past a NUL.
    void ValueStoredAlreadyIsNotWrittenAgain() {
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("German")), 0);
        const auto inode = [this] {
            struct stat info {};
            return ::stat(QFile::encodeName(File()).constData(), &info) == 0 ? info.st_ino : 0;
        };
        const auto first = inode();
        QVERIFY(first != 0);
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("German")), 0);
        QCOMPARE(inode(), first);
        WriteFile(File(), QByteArray("[Software]\nLexivane\\Language=Ger\\0man\n"));
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("Ger")), 0);
        QCOMPARE(Contents(File()), QByteArray("[Software]\nLexivane\\Language=Ger\n"));
    }

    void StoredTextReads_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("read");
        QTest::newRow("no such value") << QByteArray("[Software]\nOther=1\n") << Default;
        QTest::newRow("ends at the first NUL")
            << QByteArray("[Software]\nLexivane\\Language=Ger\\0man\n") << "Ger";
        QTest::newRow("a list is no text")
            << QByteArray("[Software]\nLexivane\\Language=German, French\n") << Default;
        QTest::newRow("does not parse")
            << QByteArray("[Software\nLexivane\\Language=German\n") << Default;
        QTest::newRow("binary junk") << QByteArray("\x01\xff\xfe[[[=\n\x00", 9) << Default;
        QTest::newRow("a line of plain text")
            << QByteArray("[Software]\nhello world\nLexivane\\Language=German\n") << Default;
    }
    void StoredTextReads() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, read);
        QDir().mkpath(Config());
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), read);
    }

    void MissingOrUnreadableStoreReadsAsTheDefault() {
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), Default);
        QVERIFY(!QFile::exists(File()));  // reading creates nothing
        QVERIFY(QDir().mkpath(File()));   // a folder where the file should be
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), Default);
        QVERIFY(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("German")) != 0);
        QVERIFY(QFileInfo(File()).isDir());
        QCOMPARE(RegReadString(QString(), KeyPath, ValueName, Default), Default);
        QVERIFY(RegWriteString(QString(), KeyPath, ValueName, QStringLiteral("German")) != 0);
    }

    // Damage found at start-up was missed: the start-up read left QSettings
    // holding its parse, and plain text or binary junk parsed as settings.
    void WritingOverAFileThatDoesNotParseKeepsItsBytes_data() {
        QTest::addColumn<QByteArray>("broken");
        QTest::newRow("unclosed group") << QByteArray("[Software\nLexivane\\Language=German\n");
        QTest::newRow("plain text") << QByteArray("hello world\n");
        QTest::newRow("binary junk") << QByteArray("\x01\xff\xfe[[[=\n\x00junk", 13);
    }
    void WritingOverAFileThatDoesNotParseKeepsItsBytes() {
        QFETCH(QByteArray, broken);
        WriteFile(File(), broken);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), Default);  // start-up
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("French")), 0);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QStringLiteral("French"));
        QCOMPARE(Contents(File() + QStringLiteral(".corrupt")), broken);
    }

    // A link to a file of another program was replaced by its target
    // rewritten as settings; a link to a settings file is written through.
    void ALinkIsWrittenThroughOnlyToASettingsFile() {
        const QString other = folder->filePath(QStringLiteral("other.txt"));
        const QByteArray text("export PATH=/bin\nalias ll='ls -l'\n");
        WriteFile(other, text);
        QDir().mkpath(Config());
        QVERIFY(QFile::link(other, File()));
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("French")), 0);
        QCOMPARE(Contents(other), text);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QStringLiteral("French"));
        QCOMPARE(QFileInfo(File() + QStringLiteral(".corrupt")).symLinkTarget(), other);

        const QString shared = folder->filePath(QStringLiteral("shared.conf"));
        WriteFile(shared, QByteArray("[Software]\nLexivane\\Language=German\n"));
        QVERIFY(QFile::remove(File()));
        QVERIFY(QFile::link(shared, File()));
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("Dutch")), 0);
        QVERIFY(QFileInfo(File()).isSymLink());
        QCOMPARE(Contents(shared), QByteArray("[Software]\nLexivane\\Language=Dutch\n"));
    }

    // A FIFO in place of the file blocked the start-up read for ever.
    void AFifoInPlaceOfTheFileNeitherBlocksNorIsReplaced() {
        QDir().mkpath(Config());
        QCOMPARE(::mkfifo(QFile::encodeName(File()).constData(), 0600), 0);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), Default);
        QVERIFY(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("German")) != 0);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(File()).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // The file size limit stands in for a full disk: writes past it fail as
    // they would with ENOSPC once the signal it raises is ignored.
    void AFullDiskKeepsTheOldFileAndLeavesNoTemporaryFile() {
        const QByteArray old("[Software]\nLexivane\\Language=German\n");
        WriteFile(File(), old);
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved;
        none.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &none), 0);
        const int status = RegWriteString(File(), KeyPath, ValueName, QStringLiteral("French"));
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, handler);
        QVERIFY(status != 0);
        QCOMPARE(Contents(File()), old);
        QCOMPARE(QDir(Config()).entryList(QDir::Files | QDir::System | QDir::Hidden),
                 QStringList{"Lexivane.conf"});
    }

    // A 1 GB file was read whole at start-up (34 s, 5.2 GB resident).
    void AFileFarTooLargeIsSetAsideUnread() {
        QByteArray large("[Software]\nLexivane\\Language=German\n");
        large += "; " + QByteArray(64 * 1024, 'x') + "\n";
        WriteFile(File(), large);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), Default);
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("French")), 0);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QStringLiteral("French"));
        QCOMPARE(Contents(File() + QStringLiteral(".corrupt")), large);
    }

    // A second damaged file replaced the first one's copy.
    void DamagedCopiesAreNumberedAndTheNewestKept() {
        const QStringList kept = {"Lexivane.conf.corrupt", "Lexivane.conf.corrupt.2",
                                  "Lexivane.conf.corrupt.3", "Lexivane.conf.corrupt.4",
                                  "Lexivane.conf.corrupt.5"};
        for (int damage = 1; damage <= kept.size() + 2; ++damage) {
            WriteFile(File(), "damage " + QByteArray::number(damage) + "\n");
            QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("French")), 0);
            QThread::msleep(20);  // distinct modification times
        }
        QStringList copies = QDir(Config()).entryList({"*.corrupt*"}, QDir::Files);
        copies.sort();
        QCOMPARE(copies, kept);
        QByteArrayList contents;
        for (const QString& copy : copies) contents << Contents(Config() + "/" + copy);
        std::sort(contents.begin(), contents.end());
        QCOMPARE(contents, (QByteArrayList{"damage 3\n", "damage 4\n", "damage 5\n", "damage 6\n",
                                           "damage 7\n"}));
    }

    // With HOME unset the settings went to /.config as root; a relative
    // XDG_CONFIG_HOME put them under the working folder.
    void TheSettingsFileFollowsTheXdgRules() {
        const SavedVariable savedHome("HOME");
        const SavedVariable savedConfig("XDG_CONFIG_HOME");
        const QString fromPasswd =
            QFile::decodeName(::getpwuid(::getuid())->pw_dir) + "/.config/Lexivane/Lexivane.conf";
        const QString home = folder->path();
        struct Case {
            const char* home;  // nullptr: unset
            const char* config;
            QString file;
        };
        const Case cases[] = {
            {nullptr, nullptr, fromPasswd},
            {"", nullptr, fromPasswd},
            {"relhome", nullptr, fromPasswd},
            {"HOME", "relcfg", home + "/.config/Lexivane/Lexivane.conf"},
            {"HOME", "/abs/cfg", "/abs/cfg/Lexivane/Lexivane.conf"},
            {"/", nullptr, QString()},
            {"//", "", QString()},
        };
        for (const Case& c : cases) {
            if (c.home) {
                qputenv("HOME", QByteArray(c.home) == "HOME" ? QFile::encodeName(home)
                                                             : QByteArray(c.home));
            } else {
                qunsetenv("HOME");
            }
            if (c.config) {
                qputenv("XDG_CONFIG_HOME", c.config);
            } else {
                qunsetenv("XDG_CONFIG_HOME");
            }
            QCOMPARE(CurrentUserSettingsFile(), c.file);
        }
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
