// The widest headword of the rows in a Qt font (WidestHeadword.h): the
// font's Latin-1 advances, kept once per font, for the estimates, and
// QFontMetrics::horizontalAdvance for the exact measure.
#pragma once

#include <QFont>
#include <vector>

#include "FormView.h"
#include "WordSearch.h"

lexivane::HeadwordWidth WidestHeadwordIn(const QFont& font,
                                         const std::vector<lexivane::SearchRow>& rows);
