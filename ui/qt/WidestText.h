// The widest of many texts in one font, found without shaping every text.
// Fitting the headword column after each keystroke measured thousands of
// headwords and cost more than the lookup itself; most of them are far
// narrower than the widest and need no exact measure.
#pragma once

#include <QFont>
#include <functional>
#include <string_view>

struct WidestText {
    int width = 0;
    int index = -1;  // -1: no texts
};

// The largest QFontMetrics::horizontalAdvance of the texts in `font`, and
// the index of a text that has it. Each text is first estimated from cached
// advances of its characters, read as they lie; only texts whose estimate
// comes near the widest are made QStrings and measured exactly, so the
// result is the same as measuring every one.
WidestText FindWidestText(const QFont& font, int count,
                          const std::function<std::u16string_view(int)>& textAt);
