// Tests of the settings file that keeps the chosen language off Windows: the
// key path and value name as they appear in the file, a value read up to its
// first NUL, and stores that cannot be read or parsed, which read as the
// default and lose nothing when written.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "SettingsStore.h"

namespace {

const QString KeyPath = QStringLiteral("Software\\Lexivane");
const QString ValueName = QStringLiteral("Language");
const QString Default = QStringLiteral("<default>");

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

    void WrittenValueReadsBackUnderItsKeyPath() {
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("Portuguese")), 0);
        QCOMPARE(Contents(File()), QByteArray("[Software]\nLexivane\\Language=Portuguese\n"));
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QStringLiteral("Portuguese"));
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QString()), 0);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QString());
        QCOMPARE(QDir(Config()).entryList(QDir::Files),
                 QStringList{"Lexivane.conf"});  // no temporary file left behind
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

    void WritingOverAFileThatDoesNotParseKeepsItsBytes() {
        const QByteArray broken("[Software\nLexivane\\Language=German\nmine=1\n");
        QDir().mkpath(Config());
        QFile file(File());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken);
        file.close();
        QCOMPARE(RegWriteString(File(), KeyPath, ValueName, QStringLiteral("French")), 0);
        QCOMPARE(RegReadString(File(), KeyPath, ValueName, Default), QStringLiteral("French"));
        QCOMPARE(Contents(File() + QStringLiteral(".corrupt")), broken);
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
