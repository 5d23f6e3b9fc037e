// TMainForm as the form core's view: the core's requests carried out on the
// Qt components, and the settings file (the registry on Windows) that keeps
// the chosen language.
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>
#include <QVector>

#include "GuardedCall.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "RowCopy.h"
#include "SettingsStore.h"
#include "SimpleStatusBar.h"
#include "WidestText.h"

namespace {

QString ToQString(const std::u16string& text) { return QString::fromStdU16String(text); }

QVector<ResultRow> GridRowsOf(const std::vector<lexivane::SearchRow>& found) {
    QVector<ResultRow> rows;
    rows.reserve(static_cast<qsizetype>(found.size()));
    for (const auto& [headword, translation] : found) {
        rows.append(ResultRow{ToQString(headword), ToQString(translation)});
    }
    return rows;
}

}  // namespace

// --- The word box ------------------------------------------------------------

std::u16string TMainForm::WordText() const { return EditWord->text().toStdU16String(); }

int TMainForm::WordCaret() const {
    return EditWord->hasSelectedText() ? EditWord->selectionStart() : EditWord->cursorPosition();
}

void TMainForm::SetWordText(const std::u16string& text) { EditWord->setText(ToQString(text)); }

void TMainForm::SetWordCaret(int caret) { EditWord->setCursorPosition(caret); }

void TMainForm::FocusWord(bool selectAll) {
    if (!selectAll) {
        EditWord->setFocus();
        return;
    }
    EditWord->setFocus(Qt::ShortcutFocusReason);
    EditWord->selectAll();
}

// --- The grid ----------------------------------------------------------------

void TMainForm::ClearRows() { VList->Rows()->Clear(); }

void TMainForm::AddRows(const std::vector<lexivane::SearchRow>& rows) {
    VList->Rows()->AddRows(GridRowsOf(rows));
}

int TMainForm::RowCount() const { return VList->Rows()->Count(); }

int TMainForm::WidestHeadwordWidth() const {
    // Headwords are measured in the form's font with the word box's style.
    QFont canvasFont = font();
    const QFont wordFont = EditWord->font();
    canvasFont.setBold(wordFont.bold());
    canvasFont.setItalic(wordFont.italic());
    canvasFont.setUnderline(wordFont.underline());
    canvasFont.setStrikeOut(wordFont.strikeOut());
    const ResultModel* rows = VList->Rows();
    return WidestTextWidth(canvasFont, rows->Count(),
                           [rows](int row) { return rows->Cell(0, row); });
}

int TMainForm::GridClientWidth() const { return VList->viewport()->width(); }

void TMainForm::SetColumnWidths(int keyWidth, int valueWidth) {
    VList->setColumnWidth(0, keyWidth);
    VList->setColumnWidth(1, valueWidth);
}

void TMainForm::ScrollGrid(lexivane::GridScroll request) { VList->VScroll(request); }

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

bool TMainForm::IsLanguageButtonShown(const lexivane::Language& language) const {
    return !ButtonOf(language)->isHidden();
}

void TMainForm::PressLanguageButton(const lexivane::Language& language) {
    ButtonOf(language)->setChecked(true);
}

bool TMainForm::IsLanguageButtonDown(const lexivane::Language& language) const {
    return ButtonOf(language)->isChecked();
}

// --- Settings ------------------------------------------------------------------

std::u16string TMainForm::ReadSetting(const std::u16string& keyPath,
                                      const std::u16string& valueName,
                                      const std::u16string& fallback) const {
#ifdef _WIN32
    return RegReadString(QString(), HKEY_CURRENT_USER, 0, ToQString(keyPath), ToQString(valueName),
                         ToQString(fallback))
        .toStdU16String();
#else
    return RegReadString(SettingsFile(), ToQString(keyPath), ToQString(valueName),
                         ToQString(fallback))
        .toStdU16String();
#endif
}

void TMainForm::WriteSetting(const std::u16string& keyPath, const std::u16string& valueName,
                             const std::u16string& value) {
#ifdef _WIN32
    RegWriteString(QString(), HKEY_CURRENT_USER, 0, ToQString(keyPath), ToQString(valueName),
                   ToQString(value));
#else
    RegWriteString(SettingsFile(), ToQString(keyPath), ToQString(valueName), ToQString(value));
#endif
}

#ifndef _WIN32
QString TMainForm::SettingsFile() const {
    return Options.SettingsFile.isEmpty() ? CurrentUserSettingsFile() : Options.SettingsFile;
}
#endif

// --- The world outside -----------------------------------------------------------

void TMainForm::OpenAddress(const std::u16string& address) {
    if (openUrl) openUrl(QUrl(ToQString(address)));
}

void TMainForm::ShowError(const std::u16string& message) { ShowErrorBox(this, ToQString(message)); }

void TMainForm::CopyText(const std::u16string& text) { CopyToClipboard(ToQString(text)); }
