// TMainForm as the form core's view: the core's requests carried out on the
// Qt components, and the settings file that keeps the chosen language.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVector>
#include <utility>

#include "GuardedCall.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "RowCopy.h"
#include "SettingsStore.h"
#include "SimpleStatusBar.h"
#include "SuggestionPanel.h"
#include "WidestText.h"

namespace {

// Carries out the form core's requests on the widgets, turning its UTF-16 strings into QString and
// a setting that was read back again. Some requests lead back into the core before they return: a
// changed word text, or focus moved to the list, can raise a Qt signal or event whose handler
// calls the core. Settings are read from and written to the file that SettingsFile names.
QString ToQString(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

// --- The word box ------------------------------------------------------------

void TMainForm::SetWordText(const std::u16string& text) { EditWord->setText(ToQString(text)); }

// QLineEdit::setText leaves the cursor at the end, so the caret has to be set after the text.
void TMainForm::SetWordCaret(int caret) { EditWord->setCursorPosition(caret); }

void TMainForm::FocusWord(bool selectAll) {
    if (!selectAll) {
        EditWord->setFocus();
        return;
    }
    EditWord->setFocus(Qt::ShortcutFocusReason);
    // Still needed when the box already has the focus, since setFocus then raises no focus event
    // that could select the text.
    EditWord->selectAll();
}

// --- The grid ----------------------------------------------------------------

void TMainForm::ClearRows() { VList->Rows()->Clear(); }

void TMainForm::AddRows(lexivane::SharedRows rows) { VList->Rows()->AddRows(std::move(rows)); }

lexivane::HeadwordWidth TMainForm::WidestHeadword(
    const std::vector<lexivane::SearchRow>& rows) const {
    // Headwords are measured in the form's font with the word box's style.
    QFont canvasFont = font();
    const QFont wordFont = EditWord->font();
    // Only the style flags are taken over; family and size stay the form's, so a larger word box
    // does not widen the result.
    canvasFont.setBold(wordFont.bold());
    canvasFont.setItalic(wordFont.italic());
    canvasFont.setUnderline(wordFont.underline());
    canvasFont.setStrikeOut(wordFont.strikeOut());
    return WidestHeadwordIn(canvasFont, rows);
}

void TMainForm::SetKeyColumnWidth(int width) { VList->SetKeyColumnWidth(width); }

void TMainForm::ScrollGrid(lexivane::GridScroll request) { VList->VScroll(request); }

void TMainForm::FocusRow(int row) {
    // This reason reaches VListFocusEvent as byKey false, whereas the Tab reason in FocusFirstRow
    // makes it true.
    VList->setFocus(Qt::OtherFocusReason);
    const QModelIndex cell = VList->model()->index(row, 0);
    VList->setCurrentIndex(cell);
    VList->scrollTo(cell);
}

void TMainForm::ShowCurrentRowCue(bool shown) { VList->ShowCurrentRowCue(shown); }

void TMainForm::ShowSuggestions(const std::u16string& heading,
                                const std::vector<lexivane::SearchRow>& suggestions) {
    Suggestions->Show(QString::fromStdU16String(heading), suggestions);
}

void TMainForm::FocusSuggestion(int index) { Suggestions->Mark(index); }

void TMainForm::ShowBaseForm(const std::u16string& line) {
    BaseFormLine->setText(QString::fromStdU16String(line));
    // While hidden, the line takes no space in the column layout, and the grid gets its height.
    BaseFormLine->setVisible(!line.empty());
}

void TMainForm::FocusFirstRow() {
    VList->setFocus(Qt::TabFocusReason);
    VList->setCurrentIndex(VList->model()->index(0, 0));
    VList->scrollToTop();
}

// --- The status bar and the language buttons ---------------------------------

void TMainForm::SetStatusText(const std::u16string& text) {
    StatusBar->SetSimpleText(ToQString(text));
}

void TMainForm::ShowLanguageButton(const lexivane::Language& language, bool visible) {
    ButtonOf(language)->setVisible(visible);
}

// setChecked does not emit buttonClicked, so ToolButton3Click does not run and the core is not
// told of its own choice.
void TMainForm::ShowChosenLanguage(const lexivane::Language* language) {
    if (language) {
        ButtonOf(*language)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button down; none is down only while it
    // lets go.
    LanguageGroup->setExclusive(false);
    for (QAbstractButton* button : LanguageGroup->buttons()) button->setChecked(false);
    LanguageGroup->setExclusive(true);
}

// --- Settings ------------------------------------------------------------------

std::u16string TMainForm::ReadSetting(const std::u16string& keyPath,
                                      const std::u16string& valueName,
                                      const std::u16string& fallback) const {
    return RegReadString(SettingsFile(), ToQString(keyPath), ToQString(valueName),
                         ToQString(fallback))
        .toStdU16String();
}

void TMainForm::WriteSetting(const std::u16string& keyPath, const std::u16string& valueName,
                             const std::u16string& value) {
    RegWriteString(SettingsFile(), ToQString(keyPath), ToQString(valueName), ToQString(value));
}

// An empty result means there is no place to keep settings; showEvent tests for that and says so
// in the status bar.
QString TMainForm::SettingsFile() const {
    return Options.SettingsFile.isEmpty() ? CurrentUserSettingsFile() : Options.SettingsFile;
}

// --- The world outside -----------------------------------------------------------

void TMainForm::OpenAddress(const std::u16string& address) {
    // SetUrlOpener may have stored an empty function, and calling one would throw
    // std::bad_function_call.
    if (OpenUrl) OpenUrl(QUrl(ToQString(address)));
}

// Goes through ShowErrorBox, so a handler set with SetErrorBoxHandler receives the core's errors
// too.
void TMainForm::ShowError(const std::u16string& message) { ShowErrorBox(this, ToQString(message)); }

void TMainForm::CopyText(const std::u16string& text) { CopyToClipboard(ToQString(text)); }
