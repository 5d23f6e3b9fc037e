// The texts the result list copies: a row's headword, its translation, or
// the whole row as the headword, a tab and the translation, as pasting into
// a spreadsheet or a text file expects.
#pragma once

#include <QString>

class ResultModel;

enum class RowPart { Headword, Translation, Row };

// The text of part of row; "" for a row the model does not hold.
QString RowText(const ResultModel& rows, int row, RowPart part);

// Puts text on the clipboard (and the selection clipboard where there is one).
void CopyToClipboard(const QString& text);
