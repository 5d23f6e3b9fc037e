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

#include "AsciiCase.h"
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
    : View(view), Options(std::move(options)), FKeyColumnWidth(form::InitialKeyWidth) {}

FormCore::~FormCore() = default;

std::filesystem::path FormCore::DefinitionsPath(const Language& language) const {
    return FDataPath / language.fileName;
}

const std::vector<SearchRow>& FormCore::Rows() const {
    static const std::vector<SearchRow> none;
    return RowsListed ? Typing.Rows() : none;
}

bool FormCore::IsOffered(const Language& language) const {
    return Offered[static_cast<std::size_t>(&language - Languages.data())];
}

// --- The window's life -------------------------------------------------------

void FormCore::FormCreate() {
    FDataPath = Options.DataPath.empty() ? ProgramFolder() / "Files" / "" : Options.DataPath;
    FTranslator =
        Options.IndexImageOutlivesCore
            ? std::make_unique<TTranslator>(Options.IndexImage, TTranslator::ReadInPlace{})
            : std::make_unique<TTranslator>(Options.IndexImage);
    for (std::size_t place = 0; place < Languages.size(); ++place) {
        // A folder of that name is no definitions file.
        std::error_code error;
        Offered[place] = std::filesystem::is_regular_file(DefinitionsPath(Languages[place]), error);
        View.ShowLanguageButton(Languages[place], Offered[place]);
    }
    UpdateEmptyListHint();
}

void FormCore::FormShow() {
    const std::u16string Lang = View.ReadSetting(LanguageKeyPath, LanguageValueName, u"");
    for (const Language& language : Languages) {
        // Choosing here raises no click, so no handler runs.
        if (Lang == Widen(language.name) && IsOffered(language)) Choose(&language);
    }
    OpenChosenLanguage();
    // Not reached when the definitions file failed to open: the focus then
    // stays where the toolkit put it.
    View.FocusWord(false);
}

void FormCore::ToolButton3Click(const Language& language) {
    Choose(&language);
    OpenChosenLanguage();
}

void FormCore::Choose(const Language* language) {
    Chosen = language;
    View.ShowChosenLanguage(Chosen);
    UpdateEmptyListHint();
}

// Opens the chosen language's definitions file, closing the open one first
// (so the same language reopens its file), and searches the word again.
void FormCore::OpenChosenLanguage() {
    // Without an engine (its creation failed and was reported) there is
    // nothing to open or search.
    if (!FTranslator) return;
    FTranslator->SetDefinitionFile({});
    DamageReported = false;
    if (Chosen) FTranslator->SetDefinitionFile(DefinitionsPath(*Chosen));
    View.SetStatusText(u"");
    Search();
}

void FormCore::FormClose() {
    const std::u16string Lang = Chosen ? Widen(Chosen->name) : std::u16string();
    View.WriteSetting(LanguageKeyPath, LanguageValueName, Lang);  // a failed write is not reported
}

void FormCore::FormDestroy() { FTranslator.reset(); }

// --- The search as you type --------------------------------------------------

void FormCore::EditWordChange(const std::u16string& text, int textCaret) {
    FWord = text;
    Caret = textCaret;
    View.SetStatusText(u"");
    Search();
}

void FormCore::Search() {
    if (!FTranslator || FTranslator->DefinitionFile().empty()) return;
    const int caret = Caret;
    const std::u16string text = PlainLetters(FWord);
    if (text != FWord) {
        // Writing the text raises this handler again, and that run searches
        // the cleaned text; this one only puts the caret back.
        View.SetWordText(text);
        View.SetWordCaret(caret);
        return;
    }
    RowsListed = false;
    View.ClearRows();
    KeyColumnFitsRows = false;
    OfferSuggestions({});
    OfferBaseForm({});
    UnlistedWord.clear();
    UpdateEmptyListHint();
    if (text.empty()) return;
    const uint64_t damagedBefore = FTranslator->DamagedEntriesRead();
    ListHeadwordsBeginningWith(text);
    FitKeyColumn(true);
    if (FTranslator->DamagedEntriesRead() != damagedBefore) ReportDamagedEntries();
    // Only once the rows are shown, so that they never wait for the
    // suggestions or the base form.
    if (text.size() < MinSuggestedLength) return;
    if (!Rows().empty()) {
        OfferBaseForm(text);
        return;
    }
    OfferSuggestions(text);
    // A blank list and a blank status bar looked as if the program had not
    // answered at all. An unusable suggestion file says so in its heading.
    if (FSuggestions.empty() && FSuggestionsHeading.empty()) {
        UnlistedWord = text;
        UpdateEmptyListHint();
    }
}

// Said once a file: the rows of a damaged entry stay left out whenever a
// search meets it, but the status bar is for the rows of the search.
void FormCore::ReportDamagedEntries() {
    if (DamageReported) return;
    DamageReported = true;
    const std::u16string entries = EntriesText(Rows().size());
    View.SetStatusText(entries + (entries.empty() ? u"" : u".") + u" Damaged entries of " +
                       ShownPath(FTranslator->DefinitionFile().filename()) +
                       u" were left out; install the data again");
}

// The suggestions for `typed`; none for "". When there are none because
// their file cannot be used, the heading says so over an empty list.
void FormCore::OfferSuggestions(const std::u16string& typed) {
    std::vector<SearchRow> offered;
    std::u16string heading;
    if (!typed.empty()) {
        for (Suggestion& suggestion : SuggestionSource.Suggest(*FTranslator, typed)) {
            offered.emplace_back(std::move(suggestion.headword), std::move(suggestion.text));
        }
        if (!offered.empty()) {
            heading = SuggestionsHeading(typed);
        } else if (!SuggestionSource.Available(*FTranslator)) {
            heading = SuggestionsUnavailableHeading(typed);
        }
    }
    FMarkedSuggestion = -1;
    if (offered.empty() && FSuggestions.empty() && heading == FSuggestionsHeading) return;
    FSuggestions = std::move(offered);
    FSuggestionsHeading = std::move(heading);
    View.ShowSuggestions(FSuggestionsHeading, FSuggestions);
}

// The base form of `typed` when it is no listed headword itself (the
// suggestions offer it when nothing is listed); none for "".
void FormCore::OfferBaseForm(const std::u16string& typed) {
    std::optional<SearchRow> offered;
    const std::u16string lowered = AsciiLowered(typed);
    // Only a headword as long as the word can be it; no other is lowered.
    const bool listed = std::any_of(Rows().begin(), Rows().end(), [&](const SearchRow& row) {
        return row.first.size() == lowered.size() && AsciiLowered(row.first) == lowered;
    });
    if (!typed.empty() && !listed) {
        if (auto base = SuggestionSource.BaseFormOf(*FTranslator, typed)) {
            offered.emplace(std::move(base->headword), std::move(base->text));
        }
    }
    if (offered == FBaseForm) return;
    FBaseForm = std::move(offered);
    View.ShowBaseForm(FBaseForm ? BaseFormLine(typed, FBaseForm->first) : std::u16string());
}

void FormCore::ListHeadwordsBeginningWith(const std::u16string& typed) {
    // A failed lookup ends the search, but the rows found before it are shown
    // and counted, as they would be had each been added on its own.
    const auto show = [&] {
        RowsListed = true;
        View.AddRows(Typing.Shared());
        View.SetStatusText(EntriesText(Typing.Rows().size()));
    };
    try {
        Typing.Search(*FTranslator, typed);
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
    if (!afterSearch || !FittedTo.known || !Typing.KeptOnNarrowing(FittedTo.headword)) {
        const HeadwordWidth widest = View.WidestHeadword(Rows());
        FittedTo.known = widest.row < Rows().size();
        FittedTo.headword = FittedTo.known ? Rows()[widest.row].first : std::u16string();
        FittedTo.width = widest.width;
    }
    FKeyColumnWidth = FittedKeyColumnWidth(Rows().size(), FittedTo.width);
    KeyColumnFitsRows = true;
    View.SetKeyColumnWidth(FKeyColumnWidth);
}

void FormCore::FontsChanged() {
    FittedTo.known = false;
    if (KeyColumnFitsRows) GrdColWidth();
}

void FormCore::TopPanelClick() { View.OpenAddress(HomePageAddress()); }

// --- Text from outside the window ---------------------------------------------

void FormCore::TypeHandedOverText(const std::u16string& text) {
    const std::u16string cut = CutToHandedOverLength(text);
    if (!cut.empty()) View.SetWordText(cut);
    View.FocusWord(true);
}

void FormCore::LookupKeyUnavailable(const std::u16string& keyText, LookupKeyProblem problem) {
    View.SetStatusText(problem == LookupKeyProblem::TakenByAnotherProgram
                           ? u" The lookup key " + keyText + u" is taken by another program"
                           : u" The lookup key setting \"" + keyText + u"\" names no key");
}

void FormCore::HandOverUnavailable(const std::u16string& reason) {
    View.SetStatusText(u" Words from other copies of the program cannot reach this window: " +
                       reason);
}

// --- The wheel ---------------------------------------------------------------

void FormCore::FormMouseWheel(int WheelDelta, bool& Handled) {
    MovedInGrid(false);
    if (WheelDelta > 0) {
        View.ScrollGrid(GridScroll::Top);
        View.ScrollGrid(GridScroll::LineUp);
    } else if (WheelDelta < 0) {
        View.ScrollGrid(GridScroll::Bottom);
        View.ScrollGrid(GridScroll::LineDown);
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
    View.ScrollGrid(GridScroll::Bottom);
    Handled = true;
}

void FormCore::VListMouseWheelUp(bool& Handled) {
    MovedInGrid(false);
    View.ScrollGrid(GridScroll::Top);
    Handled = true;
}

// --- The current row's cue ---------------------------------------------------

void FormCore::VListEnter(bool byKey) {
    GridFocused = true;
    if (byKey) MovedByKeys = true;
    UpdateCurrentRowCue();
}

void FormCore::VListExit() {
    GridFocused = false;
    UpdateCurrentRowCue();
}

void FormCore::VListKeyMove() { MovedInGrid(true); }

void FormCore::VListClick() { MovedInGrid(false); }

void FormCore::MovedInGrid(bool byKey) {
    MovedByKeys = byKey;
    UpdateCurrentRowCue();
}

void FormCore::UpdateCurrentRowCue() {
    const bool shown = GridFocused && MovedByKeys;
    if (shown == CueShown) return;
    CueShown = shown;
    View.ShowCurrentRowCue(CueShown);
}

// --- Keys, copying and hints -------------------------------------------------

void FormCore::LanguageKey(std::size_t place) {
    // The flags take no focus, so the key is their only keyboard way; a
    // language that is not offered has no button to press.
    if (place >= Languages.size() || !Offered[place]) return;
    ToolButton3Click(Languages[place]);
}

void FormCore::WordBoxDown() {
    if (FSuggestions.empty()) {
        // First: the grid's focus arrives while the view moves it there.
        MovedInGrid(true);
        View.FocusFirstRow();
    } else {
        MarkSuggestion(0);
    }
}

void FormCore::MarkSuggestion(int index) {
    if (FSuggestions.empty()) return;
    FMarkedSuggestion = std::clamp(index, 0, static_cast<int>(FSuggestions.size()) - 1);
    View.FocusSuggestion(FMarkedSuggestion);
}

void FormCore::SuggestionUp() { MarkSuggestion(FMarkedSuggestion - 1); }

void FormCore::SuggestionDown() { MarkSuggestion(FMarkedSuggestion + 1); }

void FormCore::SuggestionEscape() {
    FMarkedSuggestion = -1;
    View.FocusWord(false);
}

void FormCore::SuggestionEnter() { Take(FMarkedSuggestion, true); }

void FormCore::TakeSuggestion(int index) { Take(index, false); }

void FormCore::Take(int index, bool byKey) {
    if (index < 0 || static_cast<std::size_t>(index) >= FSuggestions.size()) return;
    TakeHeadword(FSuggestions[static_cast<std::size_t>(index)], byKey);
}

void FormCore::TakeBaseForm(bool byKey) {
    if (FBaseForm) TakeHeadword(*FBaseForm, byKey);
}

// Puts the letters of an offered headword into the word box and makes its
// row current when the search lists it.
void FormCore::TakeHeadword(const SearchRow& offered, bool byKey) {
    // A copy: the search this starts replaces what was offered.
    const auto [headword, translation] = offered;
    const auto firstNonLetter = std::find_if_not(headword.begin(), headword.end(), IsPlainLetter);
    const std::u16string letters(headword.begin(), firstNonLetter);
    // The box raises its change event only when its text changes.
    if (letters == FWord) {
        EditWordChange(letters, static_cast<int>(letters.size()));
    } else {
        View.SetWordText(letters);
        View.SetWordCaret(static_cast<int>(letters.size()));
    }
    const SearchRow wanted{ShownHeadword(headword, SearchedLetters(letters)), translation};
    const auto row = std::find(Rows().begin(), Rows().end(), wanted);
    if (row != Rows().end()) {
        MovedInGrid(byKey);
        View.FocusRow(static_cast<int>(row - Rows().begin()));
    } else {
        View.FocusWord(false);
    }
}

void FormCore::GridEscape() { View.FocusWord(true); }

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
    if (!choice.text.empty()) View.CopyText(choice.text);
}

void FormCore::CopyRow(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= Rows().size()) return;
    const auto& [headword, translation] = Rows()[static_cast<std::size_t>(row)];
    Copy({{}, WholeRowText(headword, translation)});
}

void FormCore::UpdateEmptyListHint() {
    std::u16string hint;
    if (std::none_of(Offered.begin(), Offered.end(), [](bool shown) { return shown; })) {
        hint = u"No definitions files (German.dat and so on) were found in " +
               ShownPath(FDataPath.empty() ? Options.DataPath : FDataPath);
    } else if (!Chosen) {
        hint = u"Choose a target language with the flags above";
    } else if (!UnlistedWord.empty()) {
        hint = NothingBeginsWith(UnlistedWord);
    }
    if (hint == FEmptyListHint) return;
    FEmptyListHint = hint;
    View.SetEmptyListHint(FEmptyListHint);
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
        View.ShowError(DescribeCurrentException());
    } catch (...) {
        // Nothing is left that could report a failing report.
    }
}

}  // namespace lexivane
