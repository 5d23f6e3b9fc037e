// The search as you type: every change of the word box cuts the text down to
// plain letters, lists the headwords that the word search (WordSearch.h)
// finds for it with their translations, counts the rows in the status bar and
// fits the grid's columns to the headwords. It runs on the user interface
// thread and must keep up with typing, so the rows of a search reach the
// grid in one batch.
#include "WordSearch.h"

#include <QLineEdit>
#include <QVector>
#include <algorithm>
#include <cstdint>

#include "Errors.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "SimpleStatusBar.h"
#include "Translator.h"
#include "WidestText.h"

namespace {

constexpr int GridLineWidth = 0;  // the grid draws no lines
constexpr int KeyColumnPadding = 10;

QString PlainLettersOf(const QString& text) {
    return QString::fromStdU16String(lexivane::PlainLetters(text.toStdU16String()));
}

QString EntriesText(int rows) {
    return rows > 0 ? QStringLiteral(" Entries: %1").arg(rows) : QString();
}

QVector<ResultRow> GridRowsOf(const std::vector<lexivane::SearchRow>& found) {
    QVector<ResultRow> rows;
    rows.reserve(static_cast<qsizetype>(found.size()));
    for (const auto& [headword, translation] : found) {
        rows.append(
            ResultRow{QString::fromStdU16String(headword), QString::fromStdU16String(translation)});
    }
    return rows;
}

}  // namespace

void TMainForm::EditWordChange(QObject*) {
    StatusBar->SetSimpleText(QString());
    if (Translator->DefinitionFile().empty()) return;
    const int Caret =
        EditWord->hasSelectedText() ? EditWord->selectionStart() : EditWord->cursorPosition();
    const QString Text = PlainLettersOf(EditWord->text());
    if (Text != EditWord->text()) {
        // Writing the text raises this handler again, and that run searches
        // the cleaned text; this one only puts the caret back.
        EditWord->setText(Text);
        EditWord->setCursorPosition(Caret);
        return;
    }
    VList->Rows()->Clear();
    if (Text.isEmpty()) return;
    ListHeadwordsBeginningWith(Text);
    GrdColWidth(VList);
}

void TMainForm::ListHeadwordsBeginningWith(const QString& word) {
    std::vector<lexivane::SearchRow> found;
    // A failed lookup ends the search, but the rows found before it are shown
    // and counted, as they would be had each been added on its own.
    const auto show = [&] {
        VList->Rows()->AddRows(GridRowsOf(found));
        StatusBar->SetSimpleText(EntriesText(VList->Rows()->Count()));
    };
    try {
        lexivane::SearchWord(*Translator, word.toStdU16String(), found);
    } catch (...) {
        show();
        throw;
    }
    show();
}

void TMainForm::GrdColWidth(ResultGrid* Grid) {
    // Headwords are measured in the form's font with the word box's style.
    QFont canvasFont = font();
    const QFont wordFont = EditWord->font();
    canvasFont.setBold(wordFont.bold());
    canvasFont.setItalic(wordFont.italic());
    canvasFont.setUnderline(wordFont.underline());
    canvasFont.setStrikeOut(wordFont.strikeOut());

    // The row counter and the widest width are 16-bit unsigned values.
    const int rowCount = Grid->model()->rowCount();
    if (rowCount - 1 > UINT16_MAX) throw lexivane::RangeError();
    const int widest = WidestTextWidth(canvasFont, rowCount,
                                       [Grid](int row) { return Grid->Rows()->Cell(0, row); });
    if (widest > UINT16_MAX) throw lexivane::RangeError();
    const uint16_t W = static_cast<uint16_t>(widest);
    const int keyWidth = W + GridLineWidth + KeyColumnPadding;
    Grid->setColumnWidth(0, keyWidth);
    Grid->setColumnWidth(1, std::max(0, Grid->viewport()->width() - keyWidth));
}
