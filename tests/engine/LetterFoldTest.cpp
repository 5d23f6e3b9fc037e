/*
 * Runs FoldedLetters over a table of UTF-16 words and compares each result with the plain small
 * letters expected.
 */
#include <gtest/gtest.h>

#include "LetterFold.h"

namespace lexivane {
namespace {

TEST(LetterFoldTest, KeepsLettersFoldsAccentsAndCase) {
    const struct {
        std::u16string text;
        // One letter may fold to two, so "Straße", with six letters, gives the seven of "strasse";
        // digits, signs and Greek letters give nothing.
        std::string folded;
    } cases[] = {
        {u"ice cream", "icecream"},
        {u"T-shirt", "tshirt"},
        {u"mother-in-law's", "motherinlaws"},
        {u"Déjà vu", "dejavu"},
        {u"naïve", "naive"},
        {u"Straße", "strasse"},
        {u"Æsop's Œuvre", "aesopsoeuvre"},
        {u"façade", "facade"},
        {u"Señor", "senor"},
        {u"Þór", "thor"},
        {u"Łódź", "lodz"},
        {u"Ĳssel", "ijssel"},
        {u"Šťastný", "stastny"},
        {u"3-D", "d"},
        {u"911 × ÷ ¿?", ""},
        {u"αβγ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldedLetters(c.text), c.folded);
    }
}

}  // namespace
}  // namespace lexivane
