// See FormCore.h. The handlers in the order the window meets them: created,
// shown, a language pressed, the word changed (the search), closed and
// destroyed; then the wheel, the keys and the hints.
#include "FormCore.h"

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Errors.h"
#include "FormMetrics.h"
#include "FormTexts.h"
#include "HandedOverText.h"
#include "HomePageAddress.h"
#include "ProgramFolder.h"
#include "Translator.h"
#include "Utf8.h"
#include "WordSearch.h"

namespace lexivane {

namespace {

std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::u16string EntriesText(std::size_t rows) {
    return rows > 0 ? u" Entries: " + Widen(std::to_string(rows)) : std::u16string();
}

// Headword, tab, translation: as a spreadsheet or a text file takes it.
std::u16string WholeRowText(const std::u16string& headword, const std::u16string& translation) {
    if (headword.empty() && translation.empty()) return {};
    return headword + u'\t' + translation;
}

std::u16string ShownPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return path.u16string();
#else
    return Utf16FromUtf8Lenient(path.native());
#endif
}

}  // namespace

FormCore::FormCore(FormView& view, FormCoreOptions options)
    : view(view), options(std::move(options)), keyColumnWidth(form::InitialKeyWidth) {}

FormCore::~FormCore() = default;

std::filesystem::path FormCore::DefinitionsPath(const Language& language) const {
    return dataPath / language.fileName;
}

const std::vector<SearchRow>& FormCore::Rows() const {
    static const std::vector<SearchRow> none;
    return rowsListed ? typing.Rows() : none;
}

bool FormCore::IsOffered(const Language& language) const {
    return offered[static_cast<std::size_t>(&language - Languages.data())];
}

// --- The window's life -------------------------------------------------------

void FormCore::FormCreate() {
    dataPath = options.DataPath.empty() ? ProgramFolder() / "Files" / "" : options.DataPath;
    translator = options.IndexImageOutlivesCore
                     ? std::make_unique<TTranslator>(options.IndexImage, TTranslator::ReadInPlace{})
                     : std::make_unique<TTranslator>(options.IndexImage);
    for (std::size_t place = 0; place < Languages.size(); ++place) {
        // A folder of that name is no definitions file.
        std::error_code error;
        offered[place] = std::filesystem::is_regular_file(DefinitionsPath(Languages[place]), error);
        view.ShowLanguageButton(Languages[place], offered[place]);
    }
    UpdateEmptyListHint();
}

void FormCore::FormShow() {
    const std::u16string Lang = view.ReadSetting(LanguageKeyPath, LanguageValueName, u"");
    for (const Language& language : Languages) {
        // Choosing here raises no click, so no handler runs.
        if (Lang == Widen(language.name) && IsOffered(language)) Choose(&language);
    }
    OpenChosenLanguage();
    // Not reached when the definitions file failed to open: the focus then
    // stays where the toolkit put it.
    view.FocusWord(false);
}

void FormCore::ToolButton3Click(const Language& language) {
    Choose(&language);
    OpenChosenLanguage();
}

void FormCore::Choose(const Language* language) {
    chosen = language;
    view.ShowChosenLanguage(chosen);
    UpdateEmptyListHint();
}

// Opens the chosen language's definitions file, closing the open one first
// (so the same language reopens its file), and searches the word again.
void FormCore::OpenChosenLanguage() {
    // Without an engine (its creation failed and was reported) there is
    // nothing to open or search.
    if (!translator) return;
    translator->SetDefinitionFile({});
    if (chosen) translator->SetDefinitionFile(DefinitionsPath(*chosen));
    view.SetStatusText(u"");
    Search();
}

void FormCore::FormClose() {
    const std::u16string Lang = chosen ? Widen(chosen->name) : std::u16string();
    view.WriteSetting(LanguageKeyPath, LanguageValueName, Lang);  // a failed write is not reported
}

void FormCore::FormDestroy() { translator.reset(); }

// --- The search as you type --------------------------------------------------

void FormCore::EditWordChange(const std::u16string& text, int textCaret) {
    word = text;
    caret = textCaret;
    view.SetStatusText(u"");
    Search();
}

void FormCore::Search() {
    if (!translator || translator->DefinitionFile().empty()) return;
    const int Caret = caret;
    const std::u16string Text = PlainLetters(word);
    if (Text != word) {
        // Writing the text raises this handler again, and that run searches
        // the cleaned text; this one only puts the caret back.
        view.SetWordText(Text);
        view.SetWordCaret(Caret);
        return;
    }
    rowsListed = false;
    view.ClearRows();
    keyColumnFitsRows = false;
    OfferSuggestions({});
    if (Text.empty()) return;
    ListHeadwordsBeginningWith(Text);
    FitKeyColumn(true);
    // Only once the rows are shown, and only when there are none, so that
    // they never wait for the suggestions.
    if (Rows().empty() && Text.size() >= MinSuggestedLength) OfferSuggestions(Text);
}

// The suggestions for `typed`; none for "".
void FormCore::OfferSuggestions(const std::u16string& typed) {
    std::vector<SearchRow> offered;
    if (!typed.empty()) {
        for (Suggestion& suggestion : suggester.Suggest(*translator, typed)) {
            offered.emplace_back(std::move(suggestion.headword), std::move(suggestion.text));
        }
    }
    markedSuggestion = -1;
    if (offered.empty() && suggestions.empty()) return;
    suggestions = std::move(offered);
    view.ShowSuggestions(suggestions.empty() ? std::u16string() : SuggestionsHeading(typed),
                         suggestions);
}

void FormCore::ListHeadwordsBeginningWith(const std::u16string& typed) {
    // A failed lookup ends the search, but the rows found before it are shown
    // and counted, as they would be had each been added on its own.
    const auto show = [&] {
        rowsListed = true;
        view.AddRows(typing.Shared());
        view.SetStatusText(EntriesText(typing.Rows().size()));
    };
    try {
        typing.Search(*translator, typed);
    } catch (...) {
        show();
        throw;
    }
    show();
}

int FittedKeyColumnWidth(std::size_t rows, int widest) {
    if (rows > std::size_t{UINT16_MAX} + 1 || widest > UINT16_MAX) throw RangeError();
    return widest + form::GridLineWidth + form::KeyColumnPadding;
}

void FormCore::GrdColWidth() { FitKeyColumn(false); }

// Right after a search the widest headword of the search before may be
// known to hold still; otherwise every headword listed is measured.
void FormCore::FitKeyColumn(bool afterSearch) {
    if (!afterSearch || !fittedTo.known || !typing.KeptOnNarrowing(fittedTo.headword)) {
        const HeadwordWidth widest = view.WidestHeadword(Rows());
        fittedTo.known = widest.row < Rows().size();
        fittedTo.headword = fittedTo.known ? Rows()[widest.row].first : std::u16string();
        fittedTo.width = widest.width;
    }
    keyColumnWidth = FittedKeyColumnWidth(Rows().size(), fittedTo.width);
    keyColumnFitsRows = true;
    view.SetKeyColumnWidth(keyColumnWidth);
}

void FormCore::FontsChanged() {
    fittedTo.known = false;
    if (keyColumnFitsRows) GrdColWidth();
}

void FormCore::TopPanelClick() { view.OpenAddress(HomePageAddress()); }

// --- Text from outside the window ---------------------------------------------

void FormCore::TypeHandedOverText(const std::u16string& text) {
    const std::u16string cut = CutToHandedOverLength(text);
    if (!cut.empty()) view.SetWordText(cut);
    view.FocusWord(true);
}

void FormCore::LookupKeyUnavailable(const std::u16string& keyText, LookupKeyProblem problem) {
    view.SetStatusText(problem == LookupKeyProblem::TakenByAnotherProgram
                           ? u" The lookup key " + keyText + u" is taken by another program"
                           : u" The lookup key setting \"" + keyText + u"\" names no key");
}

// --- The wheel ---------------------------------------------------------------

void FormCore::FormMouseWheel(int WheelDelta, bool& Handled) {
    MovedInGrid(false);
    if (WheelDelta > 0) {
        view.ScrollGrid(GridScroll::Top);
        view.ScrollGrid(GridScroll::LineUp);
    } else if (WheelDelta < 0) {
        view.ScrollGrid(GridScroll::Bottom);
        view.ScrollGrid(GridScroll::LineDown);
    }
    Handled = true;
}

// Both stop the grid's own step: it would move the current row one down (or
// up) and scroll that row into view, so a second notch towards the user
// would take the view from the last row back to wherever the current row
// is, near the top after a search. Every notch thus shows an end, as the
// window's handler does.
void FormCore::VListMouseWheelDown(bool& Handled) {
    MovedInGrid(false);
    view.ScrollGrid(GridScroll::Bottom);
    Handled = true;
}

void FormCore::VListMouseWheelUp(bool& Handled) {
    MovedInGrid(false);
    view.ScrollGrid(GridScroll::Top);
    Handled = true;
}

// --- The current row's cue ---------------------------------------------------

void FormCore::VListEnter(bool byKey) {
    gridFocused = true;
    if (byKey) movedByKeys = true;
    UpdateCurrentRowCue();
}

void FormCore::VListExit() {
    gridFocused = false;
    UpdateCurrentRowCue();
}

void FormCore::VListKeyMove() { MovedInGrid(true); }

void FormCore::VListClick() { MovedInGrid(false); }

void FormCore::MovedInGrid(bool byKey) {
    movedByKeys = byKey;
    UpdateCurrentRowCue();
}

void FormCore::UpdateCurrentRowCue() {
    const bool shown = gridFocused && movedByKeys;
    if (shown == cueShown) return;
    cueShown = shown;
    view.ShowCurrentRowCue(cueShown);
}

// --- Keys, copying and hints -------------------------------------------------

void FormCore::LanguageKey(std::size_t place) {
    // The flags take no focus, so the key is their only keyboard way; a
    // language that is not offered has no button to press.
    if (place >= Languages.size() || !offered[place]) return;
    ToolButton3Click(Languages[place]);
}

void FormCore::WordBoxDown() {
    if (suggestions.empty()) {
        // First: the grid's focus arrives while the view moves it there.
        MovedInGrid(true);
        view.FocusFirstRow();
    } else {
        MarkSuggestion(0);
    }
}

void FormCore::MarkSuggestion(int index) {
    if (suggestions.empty()) return;
    markedSuggestion = std::clamp(index, 0, static_cast<int>(suggestions.size()) - 1);
    view.FocusSuggestion(markedSuggestion);
}

void FormCore::SuggestionUp() { MarkSuggestion(markedSuggestion - 1); }

void FormCore::SuggestionDown() { MarkSuggestion(markedSuggestion + 1); }

void FormCore::SuggestionEscape() {
    markedSuggestion = -1;
    view.FocusWord(false);
}

void FormCore::SuggestionEnter() { Take(markedSuggestion, true); }

void FormCore::TakeSuggestion(int index) { Take(index, false); }

void FormCore::Take(int index, bool byKey) {
    if (index < 0 || static_cast<std::size_t>(index) >= suggestions.size()) return;
    const auto [headword, translation] = suggestions[static_cast<std::size_t>(index)];
    const auto firstNonLetter = std::find_if_not(headword.begin(), headword.end(), IsPlainLetter);
    const std::u16string letters(headword.begin(), firstNonLetter);
    // The box raises its change event only when its text changes.
    if (letters == word) {
        EditWordChange(letters, static_cast<int>(letters.size()));
    } else {
        view.SetWordText(letters);
        view.SetWordCaret(static_cast<int>(letters.size()));
    }
    const SearchRow wanted{ShownHeadword(headword, SearchedLetters(letters)), translation};
    const auto row = std::find(Rows().begin(), Rows().end(), wanted);
    if (row != Rows().end()) {
        MovedInGrid(byKey);
        view.FocusRow(static_cast<int>(row - Rows().begin()));
    } else {
        view.FocusWord(false);
    }
}

void FormCore::GridEscape() { view.FocusWord(true); }

std::vector<CopyChoice> FormCore::CopyMenu(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= Rows().size()) return {};
    const auto& [headword, translation] = Rows()[static_cast<std::size_t>(row)];
    return {
        {u"Copy &headword", headword},
        {u"Copy &translation", translation},
        {u"Copy &row", WholeRowText(headword, translation)},
    };
}

void FormCore::Copy(const CopyChoice& choice) {
    if (!choice.text.empty()) view.CopyText(choice.text);
}

void FormCore::CopyRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= Rows().size()) return;
    const auto& [headword, translation] = Rows()[static_cast<std::size_t>(row)];
    Copy({{}, WholeRowText(headword, translation)});
}

void FormCore::UpdateEmptyListHint() {
    std::u16string hint;
    if (std::none_of(offered.begin(), offered.end(), [](bool shown) { return shown; })) {
        hint = u"No definitions files (German.dat and so on) were found in " +
               ShownPath(dataPath.empty() ? options.DataPath : dataPath);
    } else if (!chosen) {
        hint = u"Choose a target language with the flags above";
    }
    if (hint == emptyListHint) return;
    emptyListHint = hint;
    view.SetEmptyListHint(emptyListHint);
}

// --- Errors --------------------------------------------------------------------

std::u16string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        // The engine's messages are UTF-8 (a path may be in one).
        return Utf16FromUtf8Lenient(e.what());
    } catch (...) {
        return u"Unknown error";
    }
}

void FormCore::ReportCurrentException() noexcept {
    try {
        view.ShowError(DescribeCurrentException());
    } catch (...) {
        // Nothing is left that could report a failing report.
    }
}

}  // namespace lexivane
