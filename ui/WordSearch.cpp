// The search as you type: every change of the word box cuts the text down to
// plain letters, looks it up at its own length and at each greater length up
// to MaxWordLength by padding it with spaces, lists the headwords found with
// their translations, shortest first, counts the rows in the status bar and
// fits the grid's columns to the headwords. It runs on the user interface
// thread and must keep up with typing, so the rows of a search reach the
// grid in one batch.
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "Errors.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "SimpleStatusBar.h"
#include "Translator.h"
#include "WidestText.h"

namespace {

constexpr int MaxWordLength = 30;
constexpr int GridLineWidth = 0;  // the grid draws no lines
constexpr int KeyColumnPadding = 10;

bool IsPlainLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Digits, spaces, punctuation and accented letters all go.
QString PlainLettersOf(const QString& text) {
    QString letters;
    letters.reserve(text.size());
    for (QChar c : text) {
        if (IsPlainLetter(c)) letters.append(c);
    }
    return letters;
}

// Only "A" to "Z" are lowered; the text holds nothing else by now.
std::u16string LowerCaseOf(const QString& word) {
    std::u16string lower = word.toStdU16String();
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower;
}

QString EntriesText(int rows) {
    return rows > 0 ? QStringLiteral(" Entries: %1").arg(rows) : QString();
}

// The rows of one lookup whose translation is not empty.
void AppendResults(const lexivane::TTranslator& translator, QStringList& rows) {
    for (int32_t j = 1; j <= translator.ResultsCount(); ++j) {
        const std::u16string translation = translator.GetTranslation(j);
        if (translation.empty()) continue;
        rows.append(QString::fromStdU16String(translator.GetKword(j)) + QLatin1Char('=') +
                    QString::fromStdU16String(translation));
    }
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
    QStringList rows;
    // A failed lookup ends the search, but the rows found before it are shown
    // and counted, as they would be had each been added on its own.
    const auto show = [&] {
        VList->Rows()->AddAll(rows);
        StatusBar->SetSimpleText(EntriesText(VList->Rows()->Count()));
    };
    try {
        std::u16string padded = LowerCaseOf(word);
        for (int n = static_cast<int>(word.size()); n <= MaxWordLength; ++n) {
            if (Translator->Translate(padded) == lexivane::TranslateResult::Found) {
                AppendResults(*Translator, rows);
            }
            padded += u' ';
        }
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
