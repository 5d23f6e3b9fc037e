// The clipboard the result list copies to: its context menu copies the
// headword, the translation or the whole row (as the form core puts a row
// together) of the row under the pointer; Ctrl+C copies the current row.
#pragma once

#include <QString>

// Puts text on the clipboard (and the selection clipboard where there is one).
void CopyToClipboard(const QString& text);
