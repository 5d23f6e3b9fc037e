// Fitting a language's texts into the room for its entry records.
#include <gtest/gtest.h>

#include "RecordBudget.h"

namespace lexivane::import {
namespace {

// A two-character separator counts as one code, two codes share a 2-byte word, an odd code rounds
// up, and 2 bytes come on top: "a; b, c" is 5 codes, so 3 words and 6 + 2 = 8 bytes.
TEST(RecordBudget, EstimatesTwoCharactersAWordAndOneCodePerSeparator) {
    const struct {
        const char32_t* text;
        size_t bytes;
    } cases[] = {
        {U"", 2}, {U"a", 4}, {U"ab", 4}, {U"abc", 6}, {U"a, b", 6}, {U"a; b, c", 8},
    };
    for (const auto& c : cases) EXPECT_EQ(EstimatedRecordBytes(c.text), c.bytes);
}

// Each sense gets a single item without labels or part of speech, so the composed text is the
// senses joined by "; ".
Headword Word(const std::u32string& text, std::vector<std::u32string> senses) {
    Headword headword{text, {}, false, 0, {}};
    for (auto& sense : senses) headword.senses.push_back({{}, {{std::move(sense), {}, {}, {}}}});
    return headword;
}

TEST(RecordBudget, ShortensOnlyTheLongestTextsToTheLargestCapThatFits) {
    const std::vector<Headword> headwords = {
        Word(U"a", {U"short"}),
        Word(U"b", {U"short"}),  // shares the record of "a"
        Word(U"c", {std::u32string(60, U'x'), std::u32string(60, U'y'), std::u32string(60, U'z')}),
    };
    const FittedTexts roomy = FitTexts(headwords, 255, 1000);
    EXPECT_EQ(roomy.cap, 255u);
    EXPECT_EQ(roomy.shortenedForBudget, 0u);
    // "short" costs 8 bytes, once for both headwords. The long text has 182 codes, hence 91 words:
    // 8 + 2 + 182 = 192.
    EXPECT_EQ(roomy.estimatedBytes, EstimatedRecordBytes(U"short") + 2 + 2 * 91);

    // Leaves 152 bytes. Two long senses take 124 beside the 8 of "short", so the third has to go.
    const size_t budget = roomy.estimatedBytes - 40;
    const FittedTexts tight = FitTexts(headwords, 255, budget);
    EXPECT_TRUE(tight.fits);
    EXPECT_LE(tight.estimatedBytes, budget);
    EXPECT_EQ(tight.shortenedForBudget, 1u);
    EXPECT_EQ(tight.texts[0].text, U"short");
    EXPECT_EQ(tight.texts[2].text, std::u32string(60, U'x') + U"; " + std::u32string(60, U'y'));
    // One more character of cap would not fit.
    EXPECT_GT(FitTexts(headwords, tight.cap + 1, SIZE_MAX).estimatedBytes, budget);

    EXPECT_FALSE(FitTexts(headwords, 255, 10).fits);
}

}  // namespace
}  // namespace lexivane::import
