// TMainForm's window handlers and the shared click handler of the language
// buttons: the engine is created with the window, a language is offered only
// when its definitions file is present, the pressed language's file is
// opened and the current word searched again, and the choice is remembered
// from one run to the next.
#include <QLineEdit>
#include <QToolButton>
#include <system_error>

#include "BuiltInIndex.h"
#include "MainFrm.h"
#include "NativePath.h"
#include "ProgramFolder.h"
#include "SettingsStore.h"
#include "Translator.h"

namespace {

const QString LanguageKeyPath = QStringLiteral("Software\\Lexivane");
const QString LanguageValueName = QStringLiteral("Language");

std::filesystem::path DefinitionsPath(const std::filesystem::path& dataPath,
                                      const lexivane::Language& language) {
    return dataPath / language.fileName;
}

}  // namespace

void TMainForm::FormCreate(QObject*) {
    DataPath = Options.DataPath.isEmpty() ? lexivane::ProgramFolder() / "Files" / ""
                                          : NativePath(Options.DataPath);
    // The built-in image stays in memory from start to end, so it is read
    // where it lies; a test's own image is copied.
    Translator = Options.IndexImage.empty()
                     ? std::make_unique<lexivane::TTranslator>(lexivane::BuiltInIndexImage(),
                                                               lexivane::TTranslator::ReadInPlace{})
                     : std::make_unique<lexivane::TTranslator>(Options.IndexImage);
    for (const lexivane::Language& language : lexivane::Languages) {
        // A folder of that name is no definitions file.
        std::error_code error;
        const bool present =
            std::filesystem::is_regular_file(DefinitionsPath(DataPath, language), error);
        ButtonOf(language)->setVisible(present);
    }
}

void TMainForm::FormShow(QObject*) {
    const QString Lang = ReadSavedLanguage();
    for (const lexivane::Language& language : lexivane::Languages) {
        QToolButton* button = ButtonOf(language);
        // Checking a button raises no click, so no handler runs here.
        if (Lang == QLatin1String(language.name) && !button->isHidden()) {
            button->setChecked(true);
        }
    }
    ToolButton3Click(this);
    // Not reached when the definitions file failed to open: the focus then
    // stays where the toolkit put it.
    EditWord->setFocus();
}

void TMainForm::ToolButton3Click(QObject*) {
    Translator->SetDefinitionFile({});
    for (const lexivane::Language& language : lexivane::Languages) {
        if (!ButtonOf(language)->isChecked()) continue;
        Translator->SetDefinitionFile(DefinitionsPath(DataPath, language));
    }
    EditWordChange(this);
}

void TMainForm::FormClose(QObject*) {
    QString Lang;
    for (const lexivane::Language& language : lexivane::Languages) {
        if (ButtonOf(language)->isChecked()) Lang = QLatin1String(language.name);
    }
    SaveLanguage(Lang);  // a failed write is not reported
}

void TMainForm::FormDestroy(QObject*) { Translator.reset(); }

QString TMainForm::ReadSavedLanguage() const {
#ifdef _WIN32
    return RegReadString(QString(), HKEY_CURRENT_USER, 0, LanguageKeyPath, LanguageValueName,
                         QString());
#else
    return RegReadString(SettingsFile(), LanguageKeyPath, LanguageValueName, QString());
#endif
}

void TMainForm::SaveLanguage(const QString& Lang) const {
#ifdef _WIN32
    RegWriteString(QString(), HKEY_CURRENT_USER, 0, LanguageKeyPath, LanguageValueName, Lang);
#else
    RegWriteString(SettingsFile(), LanguageKeyPath, LanguageValueName, Lang);
#endif
}

#ifndef _WIN32
QString TMainForm::SettingsFile() const {
    return Options.SettingsFile.isEmpty() ? CurrentUserSettingsFile() : Options.SettingsFile;
}
#endif
