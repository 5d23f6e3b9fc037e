// The window on a broken installation and a broken settings store: no
// definitions files to offer, a settings folder that cannot be written,
// and two copies of the program choosing and saving languages at once. In
// each case the window opens, shows no error box, and closing does not
// crash; the settings file always holds one whole language name.
//
// The two-copies case runs this program itself as the copies: with
// LEXIVANE_TEST_COPY set it opens one window, chooses that language and
// closes (see RunCopy).
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FormFixture.h"
#include "Format.h"
#include "SimpleStatusBar.h"
#include "Translator.h"

namespace {

const char* const CopyLanguageVariable = "LEXIVANE_TEST_COPY";
const char* const CopyFolderVariable = "LEXIVANE_TEST_COPY_FOLDER";
const char* const CopyGoVariable = "LEXIVANE_TEST_COPY_GO";
const char* const OfferVariable = "LEXIVANE_TEST_OFFER";

QToolButton* ButtonNamed(const TMainForm& form, const QString& language) {
    for (const lexivane::Language& button : lexivane::Languages) {
        if (language == QLatin1String(button.name)) return form.ButtonOf(button);
    }
    return nullptr;
}

// One copy of the program: opens the window on the fixture folder, chooses
// the language, says so on stdout, waits for the go file when one is named,
// then closes the window, which saves the language.
int RunCopy() {
    const QString folder = qEnvironmentVariable(CopyFolderVariable);
    const QString go = qEnvironmentVariable(CopyGoVariable);
    QFile index(QStringLiteral(LEXIVANE_SAMPLE_DIR "/index.img"));
    if (!index.open(QIODevice::ReadOnly)) return 3;
    const QByteArray image = index.readAll();
    TMainFormOptions options;
    options.DataPath = folder + QStringLiteral("/Files/");
    options.IndexImage =
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(image.constData()), image.size());
    options.SettingsFile = folder + QStringLiteral("/config/Lexivane.conf");
    TMainForm form(options);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 4;
    QToolButton* button = ButtonNamed(form, qEnvironmentVariable(CopyLanguageVariable));
    if (!button) return 5;
    button->click();
    std::fputs("chosen\n", stdout);
    std::fflush(stdout);
    while (!go.isEmpty() && !QFileInfo::exists(go)) QTest::qWait(20);
    form.close();
    return 0;
}

// A copy of the program that lists, on stdout, the languages its window
// offers from the Files folder beside the executable.
int RunOffer() {
    QFile index(QStringLiteral(LEXIVANE_SAMPLE_DIR "/index.img"));
    if (!index.open(QIODevice::ReadOnly)) return 3;
    const QByteArray image = index.readAll();
    TMainFormOptions options;
    options.IndexImage =
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(image.constData()), image.size());
    options.SettingsFile = qEnvironmentVariable(OfferVariable);
    TMainForm form(options);
    for (const lexivane::Language& language : lexivane::Languages) {
        if (!form.ButtonOf(language)->isHidden()) std::printf("%s\n", language.name);
    }
    return 0;
}

// Runs `program` with `variable` set, no shell or QString in between (Qt
// would turn bytes that are not UTF-8 into U+FFFD); what it printed.
std::string RunWithVariable(const std::filesystem::path& program, const char* variable,
                            const std::string& value, const std::filesystem::path& output) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        setenv(variable, value.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream printed(output, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>());
}

class WindowFaultTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QProcess> StartCopy(const FormFixture& fixture, const QString& language,
                                        const QString& go = QString()) {
        auto copy = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(CopyLanguageVariable, language);
        environment.insert(CopyFolderVariable, fixture.Folder());
        environment.insert(CopyGoVariable, go);
        copy->setProcessEnvironment(environment);
        copy->start(QCoreApplication::applicationFilePath(), {});
        return copy;
    }

    static bool Finished(QProcess& copy) {
        return copy.waitForFinished(120000) && copy.exitStatus() == QProcess::NormalExit &&
               copy.exitCode() == 0;
    }

    static bool Chosen(QProcess& copy) {
        while (!copy.canReadLine()) {
            if (!copy.waitForReadyRead(120000)) return false;
        }
        return copy.readLine() == "chosen\n";
    }

    // Whatever the settings hold must be one whole language name.
    static void CheckSettingsValid(const FormFixture& fixture, const QStringList& allowed) {
        QVERIFY(allowed.contains(fixture.SavedLanguage()));
        QVERIFY(!QFileInfo::exists(fixture.SettingsFile() + QStringLiteral(".corrupt")));
    }

  private slots:
    void NoLanguageWithoutDefinitionsFiles_data() {
        QTest::addColumn<QString>("files");
        QTest::newRow("Files missing") << "missing";
        QTest::newRow("Files empty") << "empty";
        QTest::newRow("folders named like definitions files") << "folders";
    }
    void NoLanguageWithoutDefinitionsFiles() {
        QFETCH(QString, files);
        FormFixture fixture(QStringList{});
        if (files == "missing") QVERIFY(QDir(fixture.DataPath()).removeRecursively());
        if (files == "folders") {
            for (const lexivane::Language& language : lexivane::Languages) {
                QVERIFY(QDir().mkpath(fixture.DataPath() + QLatin1String(language.fileName)));
            }
        }
        fixture.SaveLanguage(QStringLiteral("German"));
        ErrorBoxes errors;
        auto form = fixture.Show();
        QVERIFY(form);
        for (const lexivane::Language& language : lexivane::Languages) {
            QVERIFY(!form->ButtonOf(language)->isVisible());
        }
        QCOMPARE(form->LanguageGroup->checkedButton(), nullptr);
        QVERIFY(form->Core().Translator()->DefinitionFile().empty());
        QTest::keyClicks(form->EditWord, QStringLiteral("house"));
        QCOMPARE(form->VList->Rows()->Count(), 0);
        QVERIFY(form->StatusBar->SimpleText().isEmpty());
        form->close();
        QVERIFY(errors.messages.isEmpty());
    }

    // The settings file's folder lies under a plain file, so it can be
    // neither read nor created (permissions would not stop root).
    void SettingsFolderThatCannotBeWritten() {
        FormFixture fixture;
        const QString parent = QFileInfo(fixture.SettingsFile()).path();
        QFile plain(parent);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        ErrorBoxes errors;
        auto form = fixture.Show();
        QVERIFY(form);
        QCOMPARE(form->LanguageGroup->checkedButton(), nullptr);
        form->ToolButton3->click();
        QTest::keyClicks(form->EditWord, QStringLiteral("house"));
        QVERIFY(form->VList->Rows()->Count() > 0);
        form->close();
        form.reset();
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(fixture.SavedLanguage(), QStringLiteral("<none>"));
        QVERIFY(QFileInfo(parent).isFile());
    }

    // Both copies run at once and have chosen; the one that closes last
    // decides what is saved.
    void TwoCopiesTheLastToCloseIsSaved_data() {
        QTest::addColumn<QString>("closesLast");
        QTest::addColumn<QString>("closesFirst");
        QTest::newRow("German last") << "German"
                                     << "French";
        QTest::newRow("French last") << "French"
                                     << "German";
    }
    void TwoCopiesTheLastToCloseIsSaved() {
        QFETCH(QString, closesLast);
        QFETCH(QString, closesFirst);
        FormFixture fixture;
        fixture.SaveLanguage(QStringLiteral("Dutch"));
        const QString go = fixture.Folder() + QStringLiteral("/go");
        auto last = StartCopy(fixture, closesLast, go);
        QVERIFY(Chosen(*last));
        auto first = StartCopy(fixture, closesFirst);
        QVERIFY(Chosen(*first));
        QVERIFY(Finished(*first));
        QCOMPARE(fixture.SavedLanguage(), closesFirst);
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(Finished(*last));
        QCOMPARE(fixture.SavedLanguage(), closesLast);
        CheckSettingsValid(fixture, {closesLast});
    }

    // On Linux a folder name is bytes and need not be UTF-8. The program
    // installed in such a folder still finds its definitions files (it
    // offered no language when the folder went through Qt's text).
    void ProgramFolderThatIsNotUtf8OffersItsLanguages() {
        FormFixture fixture;
        namespace fs = std::filesystem;
        const fs::path installed = fs::path(fixture.Folder().toStdString()) / "Lexivane \xff\xfe";
        fs::create_directories(installed / "Files");
        const fs::path self = QCoreApplication::applicationFilePath().toStdString();
        fs::copy_file(self, installed / self.filename());
        for (const lexivane::Language& language : lexivane::Languages) {
            fs::copy_file(fs::path(LEXIVANE_SAMPLE_DIR) / "Files" / language.fileName,
                          installed / "Files" / language.fileName);
        }
        const std::string offered =
            RunWithVariable(installed / self.filename(), OfferVariable,
                            fixture.SettingsFile().toStdString(), installed / "offered.txt");
        // Qt cannot name this folder either, so it is removed here.
        fs::remove_all(installed);
        QCOMPARE(offered, std::string("German\nFrench\nDutch\nItalian\nSpanish\nPortuguese\n"
                                      "English\n"));
    }

    // Closing at the same moment: either language may win, but the file
    // holds one of them whole.
    void TwoCopiesClosingTogetherLeaveAValidFile() {
        FormFixture fixture;
        for (int round = 0; round < 3; ++round) {
            auto german = StartCopy(fixture, QStringLiteral("German"));
            auto french = StartCopy(fixture, QStringLiteral("French"));
            QVERIFY(Finished(*german));
            QVERIFY(Finished(*french));
            CheckSettingsValid(fixture, {QStringLiteral("German"), QStringLiteral("French")});
        }
    }

    // The sample's German.dat with an index image made from other lists
    // (here: one whose buckets hold no headwords) gave unrelated rows and a
    // "Range check error" box on every key. It is refused once, with the
    // open-error box, and typing shows nothing more.
    void DefinitionsFileOfAnotherIndexGivesOneErrorBox() {
        FormFixture fixture;
        QFile index(QStringLiteral(LEXIVANE_SAMPLE_DIR "/index.img"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        fixture.UseIndexImage(
            index.readAll().left(lexivane::DirectoryPosition + 4 * lexivane::BucketCount));
        fixture.SaveLanguage(QStringLiteral("German"));
        ErrorBoxes errors;
        auto form = fixture.Show();
        QVERIFY(form);
        QTest::keyClicks(form->EditWord, QStringLiteral("house"));
        QCOMPARE(form->VList->Rows()->Count(), 0);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages[0].startsWith(QStringLiteral("Cannot open file \"")) &&
                     errors.messages[0].contains(QStringLiteral("another index")),
                 qPrintable(errors.messages[0]));
    }

    // With no home folder the settings went to /.config as root. Nothing is
    // saved, and the status bar says so once.
    void WithNoHomeNothingIsSavedAndTheBarSaysSo() {
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const bool configSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", "/");
        qunsetenv("XDG_CONFIG_HOME");
        const QString underRoot = QStringLiteral("/.config/Lexivane/Lexivane.conf");
        const bool existedBefore = QFileInfo::exists(underRoot);
        FormFixture fixture;
        TMainFormOptions options = fixture.Options();
        options.SettingsFile.clear();
        auto form = std::make_unique<TMainForm>(options);
        form->show();
        const bool exposed = QTest::qWaitForWindowExposed(form.get());
        const QString note = form->StatusBar->SimpleText();
        form->ToolButton3->click();
        form->close();
        form.reset();
        qputenv("HOME", home);
        if (configSet) qputenv("XDG_CONFIG_HOME", config);
        QVERIFY(exposed);
        QCOMPARE(note, QStringLiteral("No home folder: the language will not be kept"));
        QCOMPARE(QFileInfo::exists(underRoot), existedBefore);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(CopyLanguageVariable)) return RunCopy();
    if (qEnvironmentVariableIsSet(OfferVariable)) return RunOffer();
    WindowFaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowFaultTest.moc"
