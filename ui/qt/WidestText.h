// The width of the widest of many texts in one font, found without shaping
// every text. Fitting the headword column after each keystroke measured
// thousands of headwords and cost more than the lookup itself; most of them
// are far narrower than the widest and need no exact measure.
#pragma once

#include <QFont>
#include <QStringList>
#include <functional>

// Returns the largest QFontMetrics::horizontalAdvance of the texts in
// `font`. Each text is first estimated from cached advances of its
// characters; only texts whose estimate comes near the widest are measured
// exactly, so the result is the same as measuring every one.
int WidestTextWidth(const QFont& font, int count, const std::function<QString(int)>& textAt);
