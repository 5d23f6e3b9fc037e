// Which headwords the word search reaches, and how their rows show them.
#include <gtest/gtest.h>

#include "Reachability.h"

namespace lexivane::import {
namespace {

// Runs FindReachability first and hands the letters it found to ShownHeadword, so the shown text
// depends on both calls. The typed letters are lower case and at most three: "House" gives "hou",
// while "go-ahead" stops at the hyphen with "go". A headword that is not reachable has empty typed
// letters, and its shown text is not compared.
TEST(Reachability, TypesTheFewestLettersThatListAHeadword) {
    const struct {
        const char16_t* headword;
        Reach reach;
        const char16_t* typed;
        const char16_t* shown;
    } cases[] = {
        {u"house", Reach::Reachable, u"hou", u"house"},
        {u"House", Reach::Reachable, u"hou", u"house"},
        {u"abcDef", Reach::Reachable, u"abc", u"abcDef"},  // the capital comes after the typed letters
        {u"ice cream", Reach::Reachable, u"ice", u"ice cream"},
        {u"go-ahead", Reach::Reachable, u"go", u"go ahead"},
        {u"go", Reach::Reachable, u"go", u"go"},
        {u"a", Reach::Reachable, u"a", u"a"},
        {u"A.", Reach::Reachable, u"a", u"a "},
        {u"a--z", Reach::Reachable, u"a", u"a  z"},
        {u"Ölpest", Reach::NonLetterInFirstThree, u"", u""},
        {u"a-b", Reach::NonLetterInFirstThree, u"", u""},
        {u"'hood", Reach::NonLetterInFirstThree, u"", u""},
        {u"3-D", Reach::NonLetterInFirstThree, u"", u""},
        {u"ab\\c", Reach::NonLetterInFirstThree, u"", u""},  // a backslash hashes as no letter does
        {u"", Reach::NonLetterInFirstThree, u"", u""},
        {u"abcdefghijklmnopqrstuvwxyzabcd", Reach::Reachable, u"abc", nullptr},
        {u"abcdefghijklmnopqrstuvwxyzabcde", Reach::LongerThan30, u"", u""},
    };
    for (const auto& c : cases) {
        const std::u16string headword = c.headword;
        const Reachability found = FindReachability(headword);
        // A UTF-16 string does not stream into a failure message, so its length is printed
        // instead.
        EXPECT_EQ(found.reach, c.reach) << headword.size();
        EXPECT_EQ(found.typed, c.typed) << headword.size();
        if (found.reach == Reach::Reachable) {
            // Each hyphen shows as one space, so "a--z" keeps two. A null shown text means the
            // headword is displayed unchanged.
            EXPECT_EQ(ShownHeadword(headword, found.typed), c.shown ? c.shown : headword);
        }
    }
}

}  // namespace
}  // namespace lexivane::import
