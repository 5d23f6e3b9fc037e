// Reading an Apertium bilingual dictionary as lt-print prints it, on a
// transducer the test writes (one chain of arcs per entry) and a section of
// looping letters such as the real dictionaries' numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "ApertiumBilingual.h"
#include "ImportError.h"
#include "ImportTestSupport.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

// A headword's senses as "casa; someter", its alternatives' parts of
// speech after them ("casa n").
std::string Texts(const std::vector<Headword>& headwords, const std::u32string& english) {
    const auto found =
        std::find_if(headwords.begin(), headwords.end(),
                     [&](const Headword& headword) { return headword.text == english; });
    if (found == headwords.end()) return "(none)";
    constexpr const char* Classes[] = {"n", "v", "adj", "adv"};
    std::string texts;
    for (const Sense& sense : found->senses) {
        std::string alternatives;
        for (const Item& item : sense.items) {
            alternatives += (alternatives.empty() ? "" : ", ") + EncodeUtf8(item.text);
            if (item.wordClass)
                alternatives += std::string(" ") + Classes[static_cast<int>(*item.wordClass)];
        }
        texts += (texts.empty() ? "" : "; ") + alternatives;
    }
    return texts;
}

TEST(ApertiumBilingual, TakesTheLemmasOfWordsWithTheirTargetWords) {
    TempFolder dir;
    const std::string path = dir.File("eng-spa.att");
    test::WriteFile(path, test::PrintedTransducer({
                              {"table<n>", "tabla<n><f>"},
                              {"table<n>", "mesa<n><f>"},
                              {"table<vblex>", "someter<vblex>"},
                              {"house<n>", "casa<n><f>"},
                              {"abide# by<vblex>", "atener# a<vblex>"},
                              {"Monday<n>", "lunes<n><m>"},
                              {"take<vblex>", "tomar<vblex>"},
                              {"take<vblex>", "coger<vblex>"},
                              {"take<vblex>", "llevar<vblex>"},
                              {"take<n>", "toma<n><f>"},
                              {"take<n>", "recaudación<n><f>"},
                              {"Spain<np><loc>", "España<np><loc>"},
                              {"x-ray<n>", "radiografía<n><f>"},
                              {"grandmother<n>", "abuelo<n><f>"},
                              {"aviatrix<n>", "aviador<n><f>"},
                              {"pregnant<adj>", "embarazado<adj><f>"},
                              {"éclair<n>", "pastelito<n><m>"},
                          }) + "--\n"
                               // Roman numerals: letters that loop, never a word.
                               "0\t1\tX\tX\t0.000000\t\n"
                               "1\t2\tI\tI\t0.000000\t\n"
                               "2\t1\tX\tX\t0.000000\t\n"
                               "1\t3\t<num>\t<num>\t0.000000\t\n"
                               "3\t0.000000\n");
    const std::vector<Headword> derived = ReadApertiumBilingual(path);
    const struct {
        std::u32string english;
        const char* texts;
    } cases[] = {
        // A sense a part of speech, in the order met; the order of its
        // words is the ranking's to decide.
        {U"table", "tabla n, mesa n; someter v"},
        {U"house", "casa n"},
        {U"abide by", "atener a v"},  // where a multiword inflects: no mark
        {U"monday", "lunes n"},       // written as the row shows it
        {U"take", "tomar v, coger v, llevar v; toma n, recaudación n"},
        {U"spain", "(none)"},  // no proper names
        {U"x-ray", "radiografía n"},
        {U"grandmother", "(none)"},  // "abuela", which it does not write
        {U"aviatrix", "(none)"},
        {U"pregnant", "embarazado adj"},  // an adjective's lemma is its masculine
        {U"éclair", "pastelito n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Texts(derived, c.english), c.texts) << EncodeUtf8(c.english);
    EXPECT_EQ(derived.size(), 8u);
}

TEST(ApertiumBilingual, RefusesWhatIsNoPrintedTransducer) {
    TempFolder dir;
    const std::string path = dir.File("bad.att");
    test::WriteFile(path, "0\t1\th\tc\t0.000000\t\n1\t2\th\n");
    try {
        ReadApertiumBilingual(path);
        FAIL() << "no error";
    } catch (const ImportError& error) {
        EXPECT_EQ(std::string(error.what()),
                  path + ":2: an arc needs a state, a state, an input and an output");
    }
    test::WriteFile(path, "zero\t1\th\tc\n");
    EXPECT_THROW(ReadApertiumBilingual(path), ImportError);
    EXPECT_THROW(ReadApertiumBilingual(dir.File("missing.att")), ImportError);
}

// A state number is bounded by the lines that could number the states up
// to it; a larger one is refused before any table is sized by it (it took
// gigabytes).
TEST(ApertiumBilingual, RefusesAStateNumberTheFileCannotHold) {
    TempFolder dir;
    const std::string path = dir.File("big.att");
    const struct {
        const char* text;
        const char* error;  // "" when read
    } cases[] = {
        {"0\t99999999\th\tc\t0.000000\n99999999\n",
         ":1: state 99999999 is above 2, the most the file's lines can number"},
        {"0\t1\th\tc\n4\n", ":2: state 4 is above 2, the most the file's lines can number"},
        {"999999999\t0\th\tc\n",
         ":1: state 999999999 is above 1, the most the file's lines can number"},
        {"0\t1\th<n>\tc<n>\n1\n", ""},
        {"0\t1\th\tc\n1\t2\t<n>\t<n>\n2\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::WriteFile(path, c.text);
        try {
            ReadApertiumBilingual(path);
            EXPECT_STREQ(c.error, "");
        } catch (const ImportError& error) {
            EXPECT_EQ(std::string(error.what()), path + c.error);
        }
    }
}

}  // namespace
}  // namespace lexivane::import
