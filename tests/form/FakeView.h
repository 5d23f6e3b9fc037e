// A window made of plain values for the form core's tests: it shows what the
// core tells it as a real face would (setting the word raises its change
// event with the new text, a clicked language button goes down before its
// click reaches the core, the caret is clamped) and notes what a test wants
// to look at (rows, status, scroll requests, focus, errors, addresses
// opened, text copied). The settings live outside it, so they
// outlast a window, as the registry or a settings file do.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "FormCore.h"
#include "FormMetrics.h"
#include "FormView.h"
#include "LastRowHold.h"

namespace lexivane::formtest {

using Settings = std::map<std::u16string, std::u16string>;

class FakeView : public FormView {
  public:
    // Headwords measure this many pixels a letter.
    static constexpr int LetterWidth = 7;

    explicit FakeView(Settings& settings) : settings(settings) {}

    // The core that the word box's change event goes to, as the face's
    // binding runs it: guarded.
    FormCore* core = nullptr;

    // The word box.
    std::u16string word;
    int caret = 0;
    int selectionStart = -1;  // -1: nothing selected
    bool wordSelected = false;
    int changes = 0;  // change events raised

    // The grid.
    std::vector<SearchRow> rows;
    int batches = 0;  // AddRows calls
    int clientWidth = 300;
    int keyWidth = -1;
    int valueWidth = -1;
    int widestOverride = -1;   // >= 0: the width WidestHeadword gives
    mutable int measures = 0;  // WidestHeadword calls
    std::u16string hint;       // on the empty list
    std::vector<GridScroll> scrolls;
    LastRowHold lastRow;  // the view held at the last row
    int currentRow = -1;

    // The suggestions on the empty list.
    std::u16string suggestionsHeading;
    std::vector<SearchRow> suggestions;
    int markedSuggestion = -1;
    std::u16string baseFormLine;  // "": none shown

    enum class Focus { None, Word, Grid, Suggestions };
    Focus focus = Focus::None;
    bool rowCue = false;  // the current row's focus cue

    std::u16string status;
    std::map<std::string, bool> shown;  // by language name
    std::string down;                   // the language whose button is down

    std::vector<std::u16string> opened;
    std::vector<std::u16string> errors;
    std::vector<std::u16string> copied;
    bool failToOpen = false;        // OpenAddress throws
    bool failToShowErrors = false;  // ShowError throws

    // --- What a user does ----------------------------------------------------

    // Letters typed one by one at the caret, each raising the change event.
    void Type(std::u16string_view letters) {
        for (const char16_t letter : letters) Insert(std::u16string(1, letter));
    }
    // Text pasted at the caret: one change event.
    void Paste(std::u16string_view text) { Insert(std::u16string(text)); }
    // The whole word set at once, as a program sets it.
    void Replace(std::u16string_view text) { SetWordText(std::u16string(text)); }

    // The user presses a language button: it goes down, then its click runs.
    void Click(const Language& language) {
        down = language.name;
        core->RunGuarded([&] { core->ToolButton3Click(language); });
    }

    // The focus moved by the user: Tab (byKey) or a click; the grid's
    // coming and going is reported to the core, as a face reports it.
    void MoveFocus(Focus to, bool byKey = false) {
        const Focus from = focus;
        focus = to;
        if (!core || from == to) return;
        if (to == Focus::Grid) core->RunGuarded([&] { core->VListEnter(byKey); });
        if (from == Focus::Grid) core->RunGuarded([&] { core->VListExit(); });
    }
    // A click on a cell of the grid: the mouse is pressed, the grid takes the
    // focus.
    void ClickGrid() {
        core->RunGuarded([&] { core->VListClick(); });
        MoveFocus(Focus::Grid);
    }

    // The caret as the box reports it: the selection start when text is
    // selected.
    int WordCaret() const { return selectionStart >= 0 ? selectionStart : caret; }

    // Whether a language's button is shown.
    bool IsShown(const Language& language) const {
        const auto found = shown.find(language.name);
        return found != shown.end() && found->second;
    }

    // --- FormView --------------------------------------------------------------

    void SetWordText(const std::u16string& text) override {
        if (text == word) return;
        word = text;
        caret = static_cast<int>(word.size());
        selectionStart = -1;
        RaiseChange();
    }
    void SetWordCaret(int position) override {
        caret = std::clamp(position, 0, static_cast<int>(word.size()));
        selectionStart = -1;
    }
    void FocusWord(bool selectAll) override {
        MoveFocus(Focus::Word);
        wordSelected = selectAll;
        if (selectAll) selectionStart = 0;
    }

    void ClearRows() override {
        rows.clear();
        lastRow.LetGo();
    }
    void AddRows(SharedRows added) override {
        rows.insert(rows.end(), added->begin(), added->end());
        ++batches;
    }
    void SetKeyColumnWidth(int width) override {
        keyWidth = width;
        valueWidth = form::ValueColumnWidth(clientWidth, width);
    }
    void ScrollGrid(GridScroll request) override {
        scrolls.push_back(request);
        lastRow.Scrolled(request);
        MoveFocus(Focus::Grid);
    }
    void FocusFirstRow() override {
        lastRow.LetGo();
        MoveFocus(Focus::Grid);
        currentRow = 0;
    }
    void SetEmptyListHint(const std::u16string& text) override { hint = text; }
    void FocusRow(int row) override {
        lastRow.LetGo();
        MoveFocus(Focus::Grid);
        currentRow = row;
    }
    void ShowSuggestions(const std::u16string& heading,
                         const std::vector<SearchRow>& offered) override {
        suggestionsHeading = heading;
        suggestions = offered;
        markedSuggestion = -1;
    }
    void ShowBaseForm(const std::u16string& line) override { baseFormLine = line; }
    void ShowCurrentRowCue(bool shown) override { rowCue = shown; }
    void FocusSuggestion(int index) override {
        MoveFocus(Focus::Suggestions);
        markedSuggestion = index;
    }
    HeadwordWidth WidestHeadword(const std::vector<SearchRow>& measured) const override {
        ++measures;
        if (widestOverride >= 0) return {widestOverride, 0};
        HeadwordWidth widest;
        for (std::size_t row = 0; row < measured.size(); ++row) {
            const int width = static_cast<int>(measured[row].first.size()) * LetterWidth;
            if (width > widest.width) widest = {width, row};
        }
        return widest;
    }

    void SetStatusText(const std::u16string& text) override { status = text; }

    void ShowLanguageButton(const Language& language, bool visible) override {
        shown[language.name] = visible;
    }
    void ShowChosenLanguage(const Language* language) override {
        down = language ? language->name : "";
    }

    std::u16string ReadSetting(const std::u16string& keyPath, const std::u16string& valueName,
                               const std::u16string& fallback) const override {
        const auto found = settings.find(keyPath + u'\\' + valueName);
        return found == settings.end() ? fallback : found->second;
    }
    void WriteSetting(const std::u16string& keyPath, const std::u16string& valueName,
                      const std::u16string& value) override {
        settings[keyPath + u'\\' + valueName] = value;
    }

    void OpenAddress(const std::u16string& address) override {
        if (failToOpen) throw std::runtime_error("no browser");
        opened.push_back(address);
    }
    void ShowError(const std::u16string& message) override {
        if (failToShowErrors) throw std::runtime_error("no error box");
        errors.push_back(message);
    }
    void CopyText(const std::u16string& text) override { copied.push_back(text); }

  private:
    void Insert(const std::u16string& text) {
        if (selectionStart >= 0) {
            word.erase(static_cast<std::size_t>(selectionStart));
            caret = selectionStart;
            selectionStart = -1;
        }
        const auto at = static_cast<std::size_t>(caret);
        std::u16string typed = word.substr(0, at);
        typed.append(text).append(word, at);
        word.swap(typed);
        caret += static_cast<int>(text.size());
        RaiseChange();
    }

    void RaiseChange() {
        ++changes;
        if (core) core->RunGuarded([&] { core->EditWordChange(word, WordCaret()); });
    }

    Settings& settings;
};

}  // namespace lexivane::formtest
