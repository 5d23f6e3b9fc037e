// The letter codes and the bucket hash of a word's first three characters.
#include <gtest/gtest.h>

#include <string>

#include "BucketHash.h"
#include "Format.h"

namespace lexivane {
namespace {

TEST(BucketHashTest, LetterCodes) {
    EXPECT_EQ(LetterCode(u'A'), 2);
    EXPECT_EQ(LetterCode(u'a'), 2);
    EXPECT_EQ(LetterCode(u'Z'), 27);
    EXPECT_EQ(LetterCode(u'z'), 27);
    EXPECT_EQ(LetterCode(u'\\'), 1);
    // Includes the direct neighbours of both letter ranges (@ [ ` {), which catch a range check
    // that is off by one.
    for (char16_t other : std::u16string(u" -09@[`{\u00e9\u00c4\u0100")) {
        EXPECT_EQ(LetterCode(other), 0) << static_cast<int>(other);
    }
}

struct HashCase {
    std::u16string word;
    uint32_t hash;
};

// The hash reads three letter codes as base-28 digits, 784 being 28 * 28. A missing character
// counts as 0, like a space or hyphen, so "ab", "ab " and "Ab-" share a bucket. "-hc" gives 0 *
// 784 + 9 * 28 + 4 = 256, and "zzz" gives the highest hash, 28 * 28 * 28 - 1 = 21951.
TEST(BucketHashTest, HashesFirstThreeCharactersIgnoringCase) {
    const HashCase cases[] = {
        {u"ab", 2 * 784 + 3 * 28},
        {u"ab ", 2 * 784 + 3 * 28},
        {u"Ab-", 2 * 784 + 3 * 28},
        {u"ABANDON", 2 * 784 + 3 * 28 + 2},
        {u"", 0},
        {u"   ", 0},
        {u"zzz", 21951},
        {u"zzzzzz", BucketCount - 1},
        {u"\\a", 1 * 784 + 2 * 28},
        {u"-hc", 256},
    };
    for (const HashCase& c : cases) {
        EXPECT_EQ(BucketHash(c.word), c.hash) << std::string(c.word.begin(), c.word.end());
    }
}

}  // namespace
}  // namespace lexivane
