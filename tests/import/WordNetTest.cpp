// WordNet's line formats and the English import on a few fixture lines.
#include <gtest/gtest.h>

#include "ImportError.h"
#include "ImportTestSupport.h"
#include "TranslationComposer.h"
#include "Utf8.h"
#include "WordNet.h"
#include "WordNetImport.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

const char* const Licence =
    "  1 This software and database is being provided to you, the LICENSEE, by  \n";

// The word list drops the marker "(p)" and the number after each word, and the pointers are
// skipped. The quoted example goes as a whole although it contains a semicolon, so splitting the
// gloss at semicolons before removing quotes would leave half of it behind. The backquote becomes
// a plain apostrophe.
TEST(WordNet, ParsesADataLine) {
    const auto synset = ParseWordNetDataLine(
        "00002312 00 a 02 abaxial 0 dorsal(p) 4 002 ;c 06037666 n 0000 ! 00002527 a 0101 | "
        "facing away from the axis; \"the abaxial surface; of a leaf\"; (of `sides')  ",
        "data.adj:30");
    ASSERT_TRUE(synset);
    EXPECT_EQ(synset->offset, 2312u);
    EXPECT_EQ(synset->type, 'a');
    EXPECT_EQ(synset->words, (std::vector<std::string>{"abaxial", "dorsal"}));
    EXPECT_EQ(synset->definition, "facing away from the axis; (of 'sides')");
    EXPECT_FALSE(ParseWordNetDataLine(Licence, "data.adj:1"));
}

// The first count, 3, is the number of offsets at the end of the line. The second, 6, is the
// number of pointer symbols to step over before the two further counts and the offsets.
TEST(WordNet, ParsesAnIndexLine) {
    const auto index = ParseWordNetIndexLine(
        "house n 3 6 @ ~ #p %p + ; 3 2 03544360 08059870 08224580  ", "index.noun:40");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->lemma, "house");
    EXPECT_EQ(index->pos, 'n');
    // The zero-padded offsets are decimal: 08059870 would not even be a valid octal number.
    EXPECT_EQ(index->offsets, (std::vector<uint32_t>{3544360, 8059870, 8224580}));
}

// The caller passes the file and line as a label, and the parser puts it in front of its message.
// The third row promises 3 offsets and gives one.
TEST(WordNet, NamesTheLineOfABrokenOne) {
    const struct {
        bool data;
        const char* line;
        const char* message;
    } cases[] = {
        {true, "00001740 03 n", "data.noun:7: expected offset, file number, type and word count"},
        {true, "00001740 03 n 02 entity 0 | x", "data.noun:7: fewer words than the count of 2"},
        {false, "house n 3 0 3 2 03544360",
         "index.noun:7: fewer synset offsets than the count of 3"},
        {false, "house n x", "index.noun:7: expected lemma, part of speech and counts"},
    };
    for (const auto& c : cases) {
        try {
            if (c.data) {
                ParseWordNetDataLine(c.line, "data.noun:7");
            } else {
                ParseWordNetIndexLine(c.line, "index.noun:7");
            }
            // Reached only when the parser accepted the broken line.
            ADD_FAILURE() << c.line;
        } catch (const ImportError& error) {
            // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Cuts each line at every length from empty to complete. A cut line may still parse, for example
// when only the gloss is shorter, so the result is ignored; what counts is that a refusal is an
// ImportError carrying the label. An exception of another type would escape the catch and fail the
// test.
TEST(WordNet, ParsesOrRefusesEveryTruncationOfALine) {
    const std::string line =
        "00002312 00 a 02 abaxial 0 dorsal(p) 4 002 ;c 06037666 n 0000 | facing away; \"x; y\"";
    for (size_t size = 0; size <= line.size(); ++size) {
        try {
            ParseWordNetDataLine(line.substr(0, size), "data.adj:1");
        } catch (const ImportError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("data.adj:1: ")) << size;
        }
    }
    const std::string index = "house n 3 6 @ ~ #p %p + ; 3 2 03544360 08059870 08224580";
    for (size_t size = 0; size <= index.size(); ++size) {
        try {
            ParseWordNetIndexLine(index.substr(0, size), "index.noun:1");
        } catch (const ImportError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("index.noun:1: ")) << size;
        }
    }
}

// Writes a small WordNet folder afresh for each test, so a test may overwrite a file without
// affecting the others. The offsets are made-up numbers rather than byte positions; an index line
// and its synset are matched by that number.
class WordNetImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto write = [&](const std::string& name, const std::string& lines) {
            test::WriteFile(Dir.File(name), Licence + lines);
        };
        // The synsets are deliberately not in index order, and "Mercury" and "mercury" differ only
        // in case.
        write("data.noun",
              "00000001 06 n 01 house 0 000 | a dwelling; \"he has a house\"\n"
              "00000005 14 n 01 house 0 000 | the members of a business organization\n"
              "00000002 14 n 02 Mercury 0 planet 0 000 | the smallest planet\n"
              "00000003 27 n 01 mercury 0 000 | a heavy metal\n"
              "00000004 04 n 02 go 0 go_game 0 000 | a board game\n");
        // The order of the offsets sets the order of the senses: for mercury the metal, 3, comes
        // before the planet, 2.
        write("index.noun",
              "go n 1 0 1 0 00000004\n"
              "go_game n 1 0 1 0 00000004\n"
              "house n 2 0 2 1 00000001 00000005\n"
              "mercury n 2 0 2 1 00000003 00000002\n");
        // Verb lines have one more count, here 00, between the pointers and the gloss.
        write("data.verb",
              "00000010 38 v 01 go 0 000 00 | change location; move\n"
              "00000011 35 v 01 house 0 000 00 | contain or cover\n");
        // The verb "go" has a count of 9 where the noun has 0, which lets a test show that nouns
        // still come first.
        write("index.verb", "go v 1 0 1 9 00000010\nhouse v 1 0 1 0 00000011\n");
        write("data.adj", "");
        write("index.adj", "");
        write("data.adv", "");
        write("index.adv", "");
    }

    // Matches the headword exactly, case included, and renders its senses without a length limit.
    // "(none)" tells an absent headword from one with an empty text.
    std::string Text(const ImportResult& result, const std::u32string& headword) {
        for (const Headword& h : result.headwords) {
            if (h.text == headword) {
                return EncodeUtf8(RenderSenses(h.senses, LabelDetail::All));
            }
        }
        return "(none)";
    }

    TempFolder Dir;
};

TEST_F(WordNetImportTest, GivesPartOfSpeechAndGlossPerSense) {
    const ImportResult result = ImportWordNet(Dir.File(""));
    EXPECT_EQ(Text(result, U"house"),
              "n. a dwelling; the members of a business organization; v. contain or cover");
    // The planet and the metal share the headword a row shows for both.
    EXPECT_EQ(Text(result, U"mercury"), "n. a heavy metal; the smallest planet");
    EXPECT_EQ(Text(result, U"Mercury"), "(none)");
    EXPECT_EQ(Text(result, U"go game"), "n. a board game");
    // Nouns come first, however often the verb is used.
    EXPECT_EQ(Text(result, U"go"), "n. a board game; v. change location; move");
    // Four noun lines and two verb lines; the licence lines are not counted.
    EXPECT_EQ(result.stats.indexLines, 6u);
}

// All three senses need 74 characters. The first noun sense and the verb sense together take 34,
// so within 40 the second noun sense is dropped although it stands before the verb.
TEST_F(WordNetImportTest, KeepsAFirstSenseOfTheNounAndOfTheVerbWhenCut) {
    const ImportResult result = ImportWordNet(Dir.File(""));
    for (const Headword& headword : result.headwords) {
        if (headword.text != U"house") continue;
        EXPECT_EQ(ComposeTranslation(headword.senses, 40).text,
                  U"n. a dwelling; v. contain or cover");
        // Leaves the test once the headword is checked, so that the failure below is reached only
        // when "house" is missing.
        return;
    }
    ADD_FAILURE() << "no headword house";
}

TEST_F(WordNetImportTest, ReportsASynsetTheIndexNamesButTheDataLacks) {
    test::WriteFile(Dir.File("index.verb"), "go v 1 0 1 0 00000099\n");
    try {
        ImportWordNet(Dir.File(""));
        ADD_FAILURE();
    } catch (const ImportError& error) {
        EXPECT_NE(std::string(error.what()).find("index.verb:1: synset 99 is not in"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace lexivane::import
