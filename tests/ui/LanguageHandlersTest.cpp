// The language buttons and the saved language in the Qt window: which
// buttons are offered and where they stand, the saved choice read from and
// written to the settings file (also a broken one, or none readable for want
// of descriptors), closing through the event loop, and the end of the
// desktop session, which saves nothing. The rules of choosing a language are
// tested on the form core (tests/form).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QButtonGroup>
#include <QTimer>
#include <QToolButton>
#include <cerrno>
#include <csignal>

#include "Application.h"
#include "FormFixture.h"
#include "SessionEnd.h"
#include "SimpleStatusBar.h"
#include "Translator.h"

namespace {

// Exhausting the process's file descriptors makes an open fail even for
// root, who may open a file without read permission.
class FileDescriptorLimit {
  public:
    // No descriptor beyond those open now.
    FileDescriptorLimit() {
        getrlimit(RLIMIT_NOFILE, &saved);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit lowered = saved;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved); }

  private:
    rlimit saved = {};
};

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray Saved(const char* name) {
    return QByteArray("[Software]\nLexivane\\Language=") + name + '\n';
}

const QByteArray SettingsFolder = "<folder>";

// The engine's definitions file as text, to compare with the fixture's.
QString OpenDefinitions(const TMainForm& form) {
    return QString::fromStdU16String(form.Core().Translator()->DefinitionFile().u16string());
}

}  // namespace

class LanguageHandlersTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TMainForm> form;

  private slots:
    // Declared first, so that no event loop has run in this process yet.
    // The handler only poked a loop that had not started: a start-up hung
    // under CreateTopPanel outlived SIGTERM and needed SIGKILL.
    void AnEndSignalBeforeTheLoopRunsEndsTheProgram() {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            CatchSessionEnd();
            ::raise(SIGTERM);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    }

    void cleanup() { form.reset(); }

    void OnlyLanguagesWithADefinitionsFileAreOffered() {
        FormFixture fixture({"German", "French"});
        QDir().mkpath(fixture.DataPath() + QStringLiteral("Spanish.dat"));  // a folder
        form = fixture.Show();
        QVERIFY(form);
        for (const lexivane::Language& language : lexivane::Languages) {
            const QString name = QLatin1String(language.name);
            QCOMPARE(form->ButtonOf(language)->isVisible(), name == "German" || name == "French");
        }
        // English, first in the toolbar, is hidden and leaves no gap.
        QCOMPARE(form->ToolButton3->x(), 2 + 2 * 39);
        QCOMPARE(form->ToolButton4->x(), 2 + 3 * 39);
    }

    void SavedLanguageIsPressedAtStartUp_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("down");
        const QStringList all = FormFixture::AllLanguages();
        QTest::newRow("first run") << all << QByteArray() << "";
        QTest::newRow("saved French") << all << Saved("French") << "French";
        QTest::newRow("corrupt settings file") << all << QByteArray("\x01\x02\xff[[[\n=") << "";
        QTest::newRow("settings file is a folder") << all << SettingsFolder << "";
    }
    void SavedLanguageIsPressedAtStartUp() {
        QFETCH(QStringList, present);
        QFETCH(QByteArray, settings);
        QFETCH(QString, down);
        FormFixture fixture(present);
        if (settings == SettingsFolder) {
            QDir().mkpath(fixture.SettingsFile());
        } else if (!settings.isNull()) {
            WriteFile(fixture.SettingsFile(), settings);
        }
        ErrorBoxes errors;
        form = fixture.Show();
        QVERIFY(form);
        QVERIFY(errors.messages.isEmpty());
        QAbstractButton* checked = form->LanguageGroup->checkedButton();
        QCOMPARE(checked ? checked->accessibleName() : QString(), down);
        const QString definitions =
            down.isEmpty() ? QString() : fixture.DataPath() + down + QStringLiteral(".dat");
        QCOMPARE(OpenDefinitions(*form), definitions);
        QCOMPARE(form->focusWidget(), form->EditWord);
        // Searching does something only with a language chosen.
        QTest::keyClicks(form->EditWord, QStringLiteral("house"));
        QCOMPARE(form->StatusBar->SimpleText().isEmpty(), down.isEmpty());
    }

    void ClosingSavesThePressedLanguageForTheNextRun_data() {
        QTest::addColumn<QString>("pressed");
        QTest::newRow("none pressed") << "";
        QTest::newRow("German") << "German";
        QTest::newRow("Portuguese") << "Portuguese";
    }
    void ClosingSavesThePressedLanguageForTheNextRun() {
        QFETCH(QString, pressed);
        // Dutch was saved but its file is gone: nothing is down at first.
        FormFixture fixture({"German", "French", "Italian", "Spanish", "Portuguese", "English"});
        fixture.SaveLanguage(QStringLiteral("Dutch"));
        form = fixture.Show();
        QVERIFY(form);
        QCOMPARE(form->LanguageGroup->checkedButton(), nullptr);
        for (const lexivane::Language& language : lexivane::Languages) {
            if (pressed == QLatin1String(language.name)) form->ButtonOf(language)->click();
        }
        form->close();
        QCOMPARE(fixture.SavedLanguage(), pressed);
        form = fixture.Show();
        QVERIFY(form);
        QAbstractButton* checked = form->LanguageGroup->checkedButton();
        QCOMPARE(checked ? checked->accessibleName() : QString(), pressed);
    }

    // With no descriptor left at start-up the settings file cannot be read
    // either: the saved language reads as none (the start-up read no longer
    // trusts what QSettings may hold from an earlier parse), so no button is
    // pressed, no file opened, and the window still opens.
    void NoDescriptorsAtStartUpOpenTheWindowWithoutALanguage() {
        FormFixture fixture;
        fixture.SaveLanguage(QStringLiteral("German"));
        form = fixture.Create();
        ErrorBoxes errors;
        {
            FileDescriptorLimit limit;
            form->show();
        }
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(errors.messages, QStringList());
        QVERIFY(!form->ToolButton3->isChecked());
        QVERIFY(form->Core().Translator()->DefinitionFile().empty());
    }

    void ClosingTheWindowEndsTheLoopAndSavesTheLanguage() {
        FormFixture fixture;
        form = fixture.Show();
        QVERIFY(form);
        form->ToolButton7->click();
        QTimer::singleShot(0, [this] { form->close(); });
        QTimer watchdog;
        watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(fixture.SavedLanguage(), QStringLiteral("Spanish"));
    }

    void SessionEndSavesNothingAndLeavesTheWindowToBeDestroyed_data() {
        QTest::addColumn<bool>("signal");
        QTest::newRow("ended by a signal") << true;
        QTest::newRow("asked to quit by the session manager") << false;
    }
    void SessionEndSavesNothingAndLeavesTheWindowToBeDestroyed() {
        QFETCH(bool, signal);
        FormFixture fixture;
        fixture.SaveLanguage(QStringLiteral("French"));
        form = fixture.Show();
        QVERIFY(form);
        form->ToolButton3->click();
        if (signal) {
            QuitLoopOnSessionEnd(*qApp);
            QTimer::singleShot(0, [] { ::raise(SIGTERM); });
        } else {
            QTimer::singleShot(0, [] {
                QEvent quit(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &quit);
            });
        }
        QTimer watchdog;
        watchdog.callOnTimeout([] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(fixture.SavedLanguage(), QStringLiteral("French"));
        QVERIFY(form->isVisible());
        form.reset();  // the destroy handler frees the engine
    }
};

int main(int argc, char* argv[]) {
    Application application(argc, argv);
    LanguageHandlersTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "LanguageHandlersTest.moc"
