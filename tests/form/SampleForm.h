// The form core over a fake window on the sample data: a test folder with a
// Files/ folder that holds the chosen languages' definitions files (with
// their suggestion files), the
// sample index image, and settings that outlast a window, so a test can
// close the window and start the program again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FakeView.h"
#include "FormCore.h"
#include "Languages.h"
#include "SuggestionFormat.h"
#include "SuggestionKeys.h"
#include "TempFolder.h"

#ifndef LEXIVANE_SAMPLE_DIR
#error "LEXIVANE_SAMPLE_DIR must name the compiled sample data"
#endif

namespace lexivane::formtest {

inline const Language& LanguageNamed(std::string_view name) {
    const Language* language = FindLanguage(name);
    if (!language) throw std::invalid_argument("no such language");
    return *language;
}

inline std::vector<std::string> AllLanguages() {
    std::vector<std::string> names;
    for (const Language& language : Languages) names.emplace_back(language.name);
    return names;
}

// The saved language, "<none>" when nothing is saved.
inline std::u16string SavedLanguage(const Settings& settings) {
    const auto found =
        settings.find(std::u16string(LanguageKeyPath) + u'\\' + std::u16string(LanguageValueName));
    return found == settings.end() ? u"<none>" : found->second;
}

inline void SaveLanguage(Settings& settings, std::u16string_view name) {
    settings[std::u16string(LanguageKeyPath) + u'\\' + std::u16string(LanguageValueName)] = name;
}

class SampleForm {
    // First, so it goes last, after the engine has closed its files.
    support::TempFolder folder;
    std::vector<uint8_t> indexImage;

  public:
    explicit SampleForm(const std::vector<std::string>& languages = AllLanguages()) {
        std::filesystem::create_directories(DataPath());
        for (const std::string& name : languages) {
            const std::string file = LanguageNamed(name).fileName;
            std::filesystem::copy_file(SampleDir() / "Files" / file, DataPath() / file);
            const auto keys = SuggestionKeys::PathFor(file);
            std::filesystem::copy_file(SampleDir() / "Files" / keys, DataPath() / keys);
        }
        const std::string baseForms(BaseFormsFileName);
        std::filesystem::copy_file(SampleDir() / "Files" / baseForms, DataPath() / baseForms);
        std::ifstream index(SampleDir() / "index.img", std::ios::binary);
        indexImage.assign(std::istreambuf_iterator<char>(index), std::istreambuf_iterator<char>());
    }

    static std::filesystem::path SampleDir() { return LEXIVANE_SAMPLE_DIR; }
    const std::filesystem::path& Folder() const { return folder.Path(); }
    std::filesystem::path DataPath() const { return folder.Path() / "Files" / ""; }
    std::filesystem::path FileOf(std::string_view language) const {
        return DataPath() / LanguageNamed(language).fileName;
    }

    // Another index image, for definitions files a test writes itself.
    void UseIndexImage(std::vector<uint8_t> image) { indexImage = std::move(image); }

    // A window created, not yet shown.
    void Create() {
        view = std::make_unique<FakeView>(settings);
        core = std::make_unique<FormCore>(*view, FormCoreOptions{DataPath(), indexImage});
        view->core = core.get();
        core->RunGuarded([this] { core->FormCreate(); });
    }
    // Created and shown, as the program starts.
    void Start() {
        Create();
        core->RunGuarded([this] { core->FormShow(); });
    }
    // Closed and destroyed, as the program ends.
    void Close() {
        core->RunGuarded([this] { core->FormClose(); });
        core->RunGuarded([this] { core->FormDestroy(); });
        core.reset();
        view.reset();
    }

    // Started with this language saved.
    void StartWith(std::u16string_view saved) {
        SaveLanguage(settings, saved);
        Start();
    }

    Settings settings;
    std::unique_ptr<FakeView> view;
    std::unique_ptr<FormCore> core;
};

// The rows as "headword=translation".
inline std::vector<std::u16string> RowTexts(const FakeView& view) {
    std::vector<std::u16string> texts;
    for (const auto& [headword, translation] : view.rows)
        texts.push_back(headword + u'=' + translation);
    return texts;
}

}  // namespace lexivane::formtest
