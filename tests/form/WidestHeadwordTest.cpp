// The widest headword found from estimates must be the one measuring every
// headword finds, wherever the exact measure departs from the estimate by
// less than the slack, and whatever characters the headwords hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WidestHeadword.h"

namespace lexivane {
namespace {

// Every Latin-1 character 5 pixels wide, "W" 9; the exact measure takes a
// pixel off for each "AV" pair (kerning) and adds 3 to text with "ff"
// (rounding), and counts 12 for each character past U+00FF.
LatinAdvances Advances() {
    LatinAdvances advances;
    advances.fill(5);
    advances[u'W'] = 9;
    return advances;
}

int Exact(std::u16string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += text[i] > 0xFF ? 12 : text[i] == u'W' ? 9 : 5;
        if (i > 0 && text[i - 1] == u'A' && text[i] == u'V') width -= 1;
    }
    if (text.find(u"ff") != std::u16string_view::npos) width += 3;
    return width;
}

TEST(WidestHeadwordTest, AgreesWithMeasuringEveryHeadword) {
    const struct {
        const char* name;
        std::vector<std::u16string> headwords;
    } cases[] = {
        {"none", {}},
        {"one", {u"house"}},
        {"narrow letters add up", {u"iiiiiiii", u"WWW"}},
        {"rounding widens a shorter one", {u"abcde", u"offa"}},
        {"kerning narrows the longest estimate", {u"AVAVAV", u"abcdef"}},
        {"beyond Latin-1 always measured", {u"abcd", u"\u20ac\u20ac"}},
        {"the widest last", {u"a", u"ab", u"abc", u"abcd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SearchRow> rows;
        int everyOne = 0;
        for (const std::u16string& headword : c.headwords) {
            rows.emplace_back(headword, u"x");
            everyOne = std::max(everyOne, Exact(headword));
        }
        const HeadwordWidth widest = FindWidestHeadword(rows, Advances(), Exact);
        EXPECT_EQ(widest.width, everyOne);
        if (!rows.empty()) EXPECT_EQ(Exact(rows[widest.row].first), everyOne);
    }
}

}  // namespace
}  // namespace lexivane
