// Copies of the real program handing their text to a window that is already
// open, on a virtual X server: a word on the command line, the primary
// selection and the clipboard as xclip sets them. The open window is this
// test's own, over the build's data with German chosen, listening where the
// copies look for it; each copy must end at once with exit code 0, leaving
// the one window, which lists what the lookup tool lists for the cleaned
// word. Prints how long after a copy's start the window painted the rows.
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <memory>

#include "BuiltInIndex.h"
#include "LookupChannel.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "SettingsStore.h"
#include "SimpleStatusBar.h"

#ifndef LEXIVANE_PROGRAM
#error "LEXIVANE_PROGRAM must name the program"
#endif

namespace {

// Notes when the grid first paints while it holds rows.
class RowsPainted : public QObject {
  public:
    RowsPainted(ResultGrid* grid, const QElapsedTimer& clock) : grid(grid), clock(clock) {
        grid->viewport()->installEventFilter(this);
    }
    qint64 at = -1;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && at < 0 && grid->Rows()->Count() > 1) {
            at = clock.elapsed();
        }
        return false;
    }

  private:
    ResultGrid* grid;
    const QElapsedTimer& clock;
};

// The status line lexivane-lookup gives for word in German over the
// build's data.
QString LookupToolStatus(const QString& word) {
    QProcess lookup;
    lookup.start(QStringLiteral(LEXIVANE_LOOKUP),
                 {QStringLiteral("--lang"), QStringLiteral("German"), word});
    if (!lookup.waitForFinished(60000) || lookup.exitCode() != 0) return QString();
    // The rows go to standard output, the count to standard error.
    return QString::fromUtf8(lookup.readAllStandardError()).chopped(1);
}

// Sets an X selection with xclip and waits until it is served.
bool SetSelection(const QString& selection, const QByteArray& text) {
    QProcess set;
    set.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), selection});
    if (!set.waitForStarted(10000)) return false;
    set.write(text);
    set.closeWriteChannel();
    if (!set.waitForFinished(10000)) return false;
    for (int tries = 0; tries < 100; ++tries) {
        QProcess get;
        get.start(QStringLiteral("xclip"),
                  {QStringLiteral("-o"), QStringLiteral("-selection"), selection});
        if (get.waitForFinished(10000) && get.readAllStandardOutput() == text) return true;
        QTest::qWait(50);
    }
    return false;
}

}  // namespace

class HandOverTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<LookupServer> server;

    QString Runtime() const { return folder.filePath(QStringLiteral("runtime")); }

    // Starts the program with args as a copy a user starts beside the open
    // window; it must end by itself, at once, with exit code 0.
    void RunCopy(const QStringList& args, QElapsedTimer& clock) {
        QProcess copy;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Runtime());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.filePath("config"));
        copy.setProcessEnvironment(environment);
        copy.setProcessChannelMode(QProcess::ForwardedChannels);
        copy.start(QStringLiteral(LEXIVANE_PROGRAM), args);
        QVERIFY(copy.waitForStarted(10000));
        clock.start();
        // The window must go on serving while the copy runs: the copy may
        // ask it for the selection.
        QTRY_VERIFY_WITH_TIMEOUT(copy.state() == QProcess::NotRunning, 30000);
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
    }

    void CheckListed(const QString& word) {
        const QString expected = LookupToolStatus(word);
        QVERIFY(expected.startsWith(QStringLiteral(" Entries: ")));
        QTRY_COMPARE(form->StatusBar->SimpleText(), expected);
        QCOMPARE(form->EditWord->text(), word);
    }

  private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        QVERIFY(QDir().mkdir(Runtime()));
        QVERIFY(QFile::setPermissions(
            Runtime(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        TMainFormOptions options;
        options.IndexImage = lexivane::BuiltInIndexImage();
        options.IndexImageOutlivesWindow = true;
        options.DataPath = QStringLiteral(LEXIVANE_FILES_DIR "/");
        options.SettingsFile = folder.filePath(QStringLiteral("config/Lexivane/Lexivane.conf"));
        RegWriteString(options.SettingsFile, QStringLiteral("Software\\Lexivane"),
                       QStringLiteral("Language"), QStringLiteral("German"));
        form = std::make_unique<TMainForm>(options);
        server = std::make_unique<LookupServer>(Runtime() + QStringLiteral("/lexivane-lookup"));
        QVERIFY(server->IsListening());
        connect(server.get(), &LookupServer::textHandedOver, form.get(),
                &TMainForm::TypeHandedOverText);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(form->ToolButton3->isChecked());
    }
    void init() { form->EditWord->clear(); }
    void cleanupTestCase() {
        server.reset();
        form.reset();
    }

    void WordOfASecondCopyIsListedInTheOpenWindow() {
        QElapsedTimer clock;
        RowsPainted painted(form->VList, clock);
        RunCopy({QStringLiteral("house")}, clock);
        CheckListed(QStringLiteral("house"));
        QTRY_VERIFY(painted.at >= 0);
        std::printf("rows painted %lld ms after the second copy started\n",
                    static_cast<long long>(painted.at));
    }

    void SelectionOrClipboardOfASecondCopy_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("word");
        QTest::newRow("primary selection") << "--selection"
                                           << "primary" << QByteArray("  House.\n") << "House";
        QTest::newRow("clipboard") << "--clipboard"
                                   << "clipboard" << QByteArray("(house)") << "house";
    }
    void SelectionOrClipboardOfASecondCopy() {
        QFETCH(QString, option);
        QFETCH(QString, selection);
        QFETCH(QByteArray, text);
        QFETCH(QString, word);
        if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) {
            QSKIP("xclip is not installed (scripts/install-deps.sh test)");
        }
        QVERIFY(SetSelection(selection, text));
        QElapsedTimer clock;
        RunCopy({option}, clock);
        CheckListed(word);
    }
};

QTEST_MAIN(HandOverTest)
#include "HandOverTest.moc"
