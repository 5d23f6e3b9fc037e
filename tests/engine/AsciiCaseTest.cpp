// The one case rule: "A".."Z" lowered, every other character kept.
#include <gtest/gtest.h>

#include "AsciiCase.h"

namespace lexivane {
namespace {

TEST(AsciiCase, LowersOnlyTheTwentySixCapitals) {
    EXPECT_EQ(AsciiLowered(std::string("AZaz@[`{09")), "azaz@[`{09");
    EXPECT_EQ(AsciiLowered(u"Stra\u00DFe \u00C9T\u00C9"), u"stra\u00DFe \u00C9t\u00C9");
    EXPECT_EQ(AsciiLowered(std::u32string(U"\U0001F600Q")), U"\U0001F600q");
    EXPECT_EQ(AsciiLower(char16_t{0x0141}), char16_t{0x0141});  // not 0x0161
    EXPECT_TRUE(IsAsciiUpper('M'));
    EXPECT_FALSE(IsAsciiUpper(U'\u00C0'));
}

}  // namespace
}  // namespace lexivane
