// Suggestions end to end: a small word list and a few lines of WordNet's
// exception and count lists compiled, then the typed words a user gets
// wrong and what each source offers for them; and the suggestion files
// missing, damaged or from another compile, which take the suggestions
// away and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "CompileError.h"
#include "Compiler.h"
#include "SuggestionChecksum.h"
#include "SuggestionFormat.h"
#include "SuggestionKeys.h"
#include "Suggestions.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"
#include "Translator.h"
#include "WordNetMorphology.h"
#include "WordSearch.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;
using test::ReadBytes;
using test::WriteText;

// Headwords with German texts; "empty" has a text only in English.
constexpr const char* GermanList =
    "receive\tempfangen\n"
    "relieve\tentlasten\n"
    "ice cream\tEis\n"
    "T-shirt\tT-Shirt\n"
    "déjà vu\tDéjà-vu\n"
    "naïve\tnaiv\n"
    "café\tCafé\n"
    "go\tgehen\n"
    "child\tKind\n"
    "mouse\tMaus\n"
    "study\tstudieren\n"
    "run\trennen\n"
    "happy\tglücklich\n"
    "separate\ttrennen\n"
    "occurred\tgeschehen\n"
    "occur\tgeschehen\n"
    "house\tHaus\n"
    "horse\tPferd\n"
    "hose\tSchlauch\n"
    "hole\tLoch\n"
    "home\tHeim\n"
    "hope\tHoffnung\n"
    "host\tGastgeber\n"
    "hour\tStunde\n"
    "how\twie\n"
    "hoe\tHacke\n"
    "moose\tElch\n"
    "goose\tGans\n"
    "loose\tlose\n";

constexpr const char* EnglishList =
    "empty\tcontaining nothing\n"
    "receive\tget\n";

// A keys file changed on purpose, with the checksum made again so that
// only the layout's own checks can refuse it.
std::string Resealed(std::vector<uint8_t> bytes) {
    SuggestionChecksum checksum;
    checksum.Add({bytes.data() + KeysHeaderSize, bytes.size() - KeysHeaderSize});
    for (size_t k = 0; k < 8; ++k) {
        bytes[KeysHeaderSize - 8 + k] = static_cast<uint8_t>(checksum.Value() >> (8 * k));
    }
    return std::string(bytes.begin(), bytes.end());
}

class SuggestionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path wordnet = Folder.Path() / "wordnet";
        fs::create_directories(wordnet);
        WriteText(wordnet / "noun.exc", "children child\nmice mouse\n");
        WriteText(wordnet / "verb.exc", "went go\nrunning run\n");
        WriteText(wordnet / "adj.exc", "happier happy\n");
        WriteText(wordnet / "adv.exc", "");
        WriteText(wordnet / "cntlist.rev",
                  "receive%2:40:00:: 1 50\nrelieve%2:30:00:: 1 5\nhorse%1:05:00:: 1 20\n"
                  "hose%1:06:00:: 1 2\nhome%1:15:00:: 1 90\nhope%1:12:00:: 1 30\n");
        WriteText(Folder.Path() / "German.txt", GermanList);
        WriteText(Folder.Path() / "English.txt", EnglishList);
        CompileOptions options;
        options.outDir = Data.string();
        options.wordnetDir = wordnet.string();
        options.lists = {{"German", (Folder.Path() / "German.txt").string()},
                         {"English", (Folder.Path() / "English.txt").string()}};
        Compile(options);
        Index = ReadBytes(Data / "index.img");
    }

    std::vector<Suggestion> SuggestGerman(std::u16string_view typed) {
        TTranslator translator(Index);
        translator.SetDefinitionFile(Data / "German.dat");
        Suggester suggester;
        return suggester.Suggest(translator, typed);
    }

    std::vector<std::u16string> Headwords(std::u16string_view typed) {
        std::vector<std::u16string> headwords;
        for (const Suggestion& suggestion : SuggestGerman(typed)) {
            headwords.push_back(suggestion.headword);
        }
        return headwords;
    }

    TempFolder Folder;
    fs::path Data = Folder.Path() / "data";
    std::vector<uint8_t> Index;
};

TEST_F(SuggestionsTest, FirstSuggestionOfEachSource) {
    struct Case {
        std::u16string typed;
        std::u16string first;
        SuggestionSource source;
    };
    const Case cases[] = {
        // The same letters: spaces, hyphens, accents and case set aside.
        {u"icecream", u"ice cream", SuggestionSource::SameLetters},
        {u"tshirt", u"T-shirt", SuggestionSource::SameLetters},
        {u"dejavu", u"déjà vu", SuggestionSource::SameLetters},
        {u"DEJAVU", u"déjà vu", SuggestionSource::SameLetters},
        {u"naive", u"naïve", SuggestionSource::SameLetters},
        {u"cafe", u"café", SuggestionSource::SameLetters},
        // Base forms: the exception lists, then the regular rules.
        {u"went", u"go", SuggestionSource::BaseForm},
        {u"children", u"child", SuggestionSource::BaseForm},
        {u"mice", u"mouse", SuggestionSource::BaseForm},
        {u"running", u"run", SuggestionSource::BaseForm},
        {u"happier", u"happy", SuggestionSource::BaseForm},
        {u"studies", u"study", SuggestionSource::BaseForm},
        {u"houses", u"house", SuggestionSource::BaseForm},
        // Close spellings: a swap of neighbours counts one, and of two at
        // the same distance the commoner comes first.
        {u"recieve", u"receive", SuggestionSource::CloseSpelling},
        {u"seperate", u"separate", SuggestionSource::CloseSpelling},
        {u"horsse", u"horse", SuggestionSource::CloseSpelling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        const std::vector<Suggestion> suggestions = SuggestGerman(c.typed);
        ASSERT_FALSE(suggestions.empty());
        EXPECT_TRUE(suggestions[0].headword == c.first);
        EXPECT_EQ(suggestions[0].source, c.source);
        EXPECT_FALSE(suggestions[0].text.empty());
    }
}

// The base form alone, as the window offers it above rows: the first base
// form that is a headword with a text, never the word itself.
TEST_F(SuggestionsTest, BaseFormOfIsTheFirstBaseFormWithAText) {
    TTranslator translator(Index);
    translator.SetDefinitionFile(Data / "German.dat");
    Suggester suggester;
    const struct {
        std::u16string typed;
        std::u16string base;  // "": none
    } cases[] = {
        {u"mice", u"mouse"},   {u"MICE", u"mouse"}, {u"children", u"child"}, {u"studies", u"study"},
        {u"houses", u"house"}, {u"went", u"go"},    {u"house", u""},         {u"recieve", u""},
        {u"xyz", u""},         {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        const std::optional<Suggestion> base = suggester.BaseFormOf(translator, c.typed);
        EXPECT_EQ(base ? base->headword : u"", c.base);
        EXPECT_TRUE(!base || !base->text.empty());
    }
}

TEST_F(SuggestionsTest, TextsAreTheChosenLanguages) {
    const std::vector<Suggestion> suggestions = SuggestGerman(u"tshirt");
    ASSERT_FALSE(suggestions.empty());
    EXPECT_TRUE(suggestions[0].text == u"T-Shirt");
}

TEST_F(SuggestionsTest, RankingIsSameLettersBaseFormsThenCloseSpellings) {
    // A base form by a rule comes before the close spelling.
    const std::vector<std::u16string> occured = Headwords(u"occured");
    EXPECT_EQ(occured, (std::vector<std::u16string>{u"occur", u"occurred"}));
    // Close spellings: nearest first, then commonest, then in key order.
    const std::vector<std::u16string> hosse = Headwords(u"hosse");
    const std::vector<std::u16string> expected = {u"horse", u"hose",  u"house", u"home",
                                                  u"hope",  u"goose", u"hoe",   u"hole"};
    EXPECT_EQ(hosse, expected);
}

TEST_F(SuggestionsTest, ShortWordsAllowOnlyOneEdit) {
    // "hse" is two edits from "house", "hose" one; "hxsx" is two from
    // "hose" and nothing at one.
    const std::vector<std::u16string> hse = Headwords(u"hse");
    EXPECT_NE(std::find(hse.begin(), hse.end(), u"hose"), hse.end());
    EXPECT_EQ(std::find(hse.begin(), hse.end(), u"house"), hse.end());
    EXPECT_TRUE(Headwords(u"hxsx").empty());
}

TEST_F(SuggestionsTest, AtMostEightAndEachOnce) {
    const std::vector<std::u16string> ho = Headwords(u"hoxse");
    EXPECT_EQ(ho.size(), MaxSuggestions);
    std::vector<std::u16string> sorted = ho;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(SuggestionsTest, OnlyHeadwordsWithATextInTheLanguage) {
    // "empty" has an English text only.
    const std::vector<std::u16string> emty = Headwords(u"emty");
    EXPECT_EQ(std::find(emty.begin(), emty.end(), u"empty"), emty.end());
}

TEST_F(SuggestionsTest, TheTypedWordsOwnHeadwordIsNoSuggestion) {
    const std::vector<std::u16string> receive = Headwords(u"Receive");
    EXPECT_EQ(std::find(receive.begin(), receive.end(), u"receive"), receive.end());
    EXPECT_NE(std::find(receive.begin(), receive.end(), u"relieve"), receive.end());
    EXPECT_TRUE(Headwords(u"ice cream").empty());
}

TEST_F(SuggestionsTest, NoLettersNoSuggestions) {
    EXPECT_TRUE(Headwords(u"").empty());
    EXPECT_TRUE(Headwords(u"123 -").empty());
}

// The keys file cut at every length, and each byte of it flipped, gives no
// suggestions; the lookups go on as before.
TEST_F(SuggestionsTest, DamagedKeysFileGivesNoSuggestionsAndNothingElse) {
    const fs::path keys = SuggestionKeys::PathFor(Data / "German.dat");
    const std::vector<uint8_t> whole = ReadBytes(keys);
    auto write = [&](const std::vector<uint8_t>& bytes) {
        std::ofstream(keys, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    TTranslator translator(Index);
    translator.SetDefinitionFile(Data / "German.dat");
    for (size_t size = 0; size < whole.size(); ++size) {
        write({whole.begin(), whole.begin() + static_cast<ptrdiff_t>(size)});
        Suggester suggester;
        ASSERT_TRUE(suggester.Suggest(translator, u"recieve").empty()) << "cut at " << size;
    }
    for (size_t at = 0; at < whole.size(); ++at) {
        std::vector<uint8_t> damaged = whole;
        damaged[at] ^= 0x20;
        write(damaged);
        Suggester suggester;
        ASSERT_TRUE(suggester.Suggest(translator, u"recieve").empty()) << "byte " << at;
    }
    std::vector<SearchRow> rows;
    SearchWord(translator, u"receive", rows);
    EXPECT_EQ(rows.size(), 1u);

    write(whole);
    Suggester suggester;
    EXPECT_FALSE(suggester.Suggest(translator, u"recieve").empty());
}

// A record of the keys file that names another entry than its headword's,
// in a file whose checksum was made again: the headword is not offered
// with the other entry's text.
TEST_F(SuggestionsTest, AKeysRecordNamingAnotherEntryIsNotOffered) {
    const fs::path keys = SuggestionKeys::PathFor(Data / "German.dat");
    std::vector<uint8_t> bytes = ReadBytes(keys);
    const std::string receive = "\x07receive";
    const auto found =
        std::search(bytes.begin() + KeysHeaderSize, bytes.end(), receive.begin(), receive.end());
    ASSERT_NE(found, bytes.end());
    const size_t entryAt = static_cast<size_t>(found - bytes.begin()) - 4;
    for (const int step : {1, -1}) {
        SCOPED_TRACE(step);
        std::vector<uint8_t> moved = bytes;
        moved[entryAt] = static_cast<uint8_t>(moved[entryAt] + step);
        WriteText(keys, Resealed(moved));
        for (const Suggestion& suggestion : SuggestGerman(u"recieve")) {
            EXPECT_FALSE(suggestion.headword == u"receive");
        }
        EXPECT_FALSE(Headwords(u"horsse").empty());  // the file is still read
    }
    WriteText(keys, std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(SuggestGerman(u"recieve").front().text == u"empfangen");
}

// A keys file whose checksum holds but whose layout does not is refused
// whole: decreasing record offsets would ask for some 4 GiB.
TEST_F(SuggestionsTest, AKeysFileOfABrokenLayoutGivesNoSuggestionsAndNothingElse) {
    const fs::path keys = SuggestionKeys::PathFor(Data / "German.dat");
    const std::vector<uint8_t> whole = ReadBytes(keys);
    const auto u32 = [&](size_t at) {
        return uint32_t{whole[at]} | uint32_t{whole[at + 1]} << 8 | uint32_t{whole[at + 2]} << 16 |
               uint32_t{whole[at + 3]} << 24;
    };
    const auto put = [](std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
        for (size_t k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
    };
    const uint32_t keyCount = u32(8);
    const uint32_t recordAreaSize = u32(16);
    const size_t blocks = (keyCount + KeysPerBlock - 1) / KeysPerBlock;
    ASSERT_GE(blocks, 2u);
    const size_t block0 = KeysHeaderSize, block1 = KeysHeaderSize + BlockEntrySize;
    const size_t last = KeysHeaderSize + (blocks - 1) * BlockEntrySize;
    const struct {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> change;
    } cases[] = {
        {"record offsets swapped",
         [&](std::vector<uint8_t>& b) {
             put(b, block0 + 4, u32(block1 + 4));
             put(b, block1 + 4, u32(block0 + 4));
         }},
        {"record offsets decreasing",
         [&](std::vector<uint8_t>& b) { put(b, block1 + 4, u32(block0 + 4) - 1); }},
        {"record offsets equal",
         [&](std::vector<uint8_t>& b) { put(b, block1 + 4, u32(block0 + 4)); }},
        {"a record offset at the record area's end",
         [&](std::vector<uint8_t>& b) { put(b, last + 4, recordAreaSize); }},
        {"a record offset past it",
         [&](std::vector<uint8_t>& b) { put(b, last + 4, recordAreaSize + 7); }},
        {"a key offset one too far",
         [&](std::vector<uint8_t>& b) { put(b, block1, u32(block1) + 1); }},
        {"a key offset one short",
         [&](std::vector<uint8_t>& b) { put(b, block1, u32(block1) - 1); }},
        {"bytes after the body", [&](std::vector<uint8_t>& b) { b.push_back(0); }},
    };
    TTranslator translator(Index);
    translator.SetDefinitionFile(Data / "German.dat");
    std::vector<SearchRow> before;
    SearchWord(translator, u"hou", before);
    ASSERT_FALSE(before.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> broken = whole;
        c.change(broken);
        WriteText(keys, Resealed(broken));
        Suggester suggester;
        EXPECT_TRUE(suggester.Suggest(translator, u"hosse").empty());
        EXPECT_FALSE(suggester.Available(translator));
        std::vector<SearchRow> rows;
        SearchWord(translator, u"hou", rows);
        EXPECT_EQ(rows, before);
    }
    WriteText(keys, Resealed(whole));
    Suggester suggester;
    EXPECT_FALSE(suggester.Suggest(translator, u"hosse").empty());
}

// One Suggester, as the window keeps it: a keys file that cannot be used
// says so, and is read again once it is put back.
TEST_F(SuggestionsTest, AKeysFilePutBackIsReadAgain) {
    const fs::path keys = SuggestionKeys::PathFor(Data / "German.dat");
    const std::vector<uint8_t> whole = ReadBytes(keys);
    TTranslator translator(Index);
    translator.SetDefinitionFile(Data / "German.dat");
    Suggester suggester;
    EXPECT_TRUE(suggester.Available(translator));
    for (const size_t size : {size_t{0}, whole.size() / 2}) {
        SCOPED_TRACE(size);
        fs::resize_file(keys, size);
        EXPECT_TRUE(suggester.Suggest(translator, u"recieve").empty());
        EXPECT_FALSE(suggester.Available(translator));
        WriteText(keys, std::string(whole.begin(), whole.end()));
        EXPECT_FALSE(suggester.Suggest(translator, u"recieve").empty());
        EXPECT_TRUE(suggester.Available(translator));
    }
    fs::remove(keys);
#ifndef _WIN32
    // Windows removes a file the suggester holds open only once it is
    // closed; until then its keys are still whole.
    EXPECT_FALSE(suggester.Available(translator));
#endif
}

TEST_F(SuggestionsTest, MissingOrForeignKeysFileGivesNoSuggestions) {
    const fs::path keys = SuggestionKeys::PathFor(Data / "German.dat");
    // Another compile's keys: the definitions file they were made with has
    // another size. (Removed first: mingw's copy_file refuses to overwrite.)
    fs::remove(keys);
    fs::copy_file(SuggestionKeys::PathFor(Data / "English.dat"), keys);
    EXPECT_TRUE(Headwords(u"recieve").empty());
    fs::remove(keys);
    EXPECT_TRUE(Headwords(u"recieve").empty());

    // Another compile whose definitions file has the same size: one letter
    // of a text changed. Its keys name the same places, but the set is
    // another, and so is its identity.
    const fs::path other = Folder.Path() / "other";
    std::string list = GermanList;
    list.replace(list.find("Pferd"), 5, "Pferb");
    WriteText(Folder.Path() / "Other.txt", list);
    CompileOptions options;
    options.outDir = other.string();
    options.lists = {{"German", (Folder.Path() / "Other.txt").string()},
                     {"English", (Folder.Path() / "English.txt").string()}};
    Compile(options);
    ASSERT_EQ(fs::file_size(other / "German.dat"), fs::file_size(Data / "German.dat"));
    fs::copy_file(SuggestionKeys::PathFor(other / "German.dat"), keys);
    EXPECT_TRUE(Headwords(u"recieve").empty());
}

TEST_F(SuggestionsTest, WithoutTheBaseFormsFileOnlyTheRulesFindBaseForms) {
    fs::remove(Data / std::string(BaseFormsFileName));
    EXPECT_TRUE(Headwords(u"studies").front() == u"study");
    const std::vector<std::u16string> mice = Headwords(u"mice");
    EXPECT_EQ(std::find(mice.begin(), mice.end(), u"mouse"), mice.end());
}

TEST(WordNetMorphologyTest, LinesOfTheExceptionAndCountLists) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(ParseExceptionLine("mice mouse"), (Pairs{{"mice", "mouse"}}));
    EXPECT_EQ(ParseExceptionLine("axes axis axe\r"), (Pairs{{"axes", "axis"}, {"axes", "axe"}}));
    EXPECT_EQ(ParseExceptionLine("attorneys_general attorney_general"),
              (Pairs{{"attorneys general", "attorney general"}}));
    EXPECT_TRUE(ParseExceptionLine("").empty());
    EXPECT_TRUE(ParseExceptionLine("lonely").empty());

    using Count = std::pair<std::string, uint32_t>;
    EXPECT_EQ(ParseCountLine("be%2:42:00:: 4 701"), (Count{"be", 701}));
    EXPECT_EQ(ParseCountLine("ice_cream%1:13:00:: 1 3"), (Count{"ice cream", 3}));
    EXPECT_EQ(ParseCountLine("be%2:42:00:: 4"), Count{});
    EXPECT_EQ(ParseCountLine("be 4 701"), Count{});
    EXPECT_EQ(ParseCountLine("be%2:42:00:: 4 lots"), Count{});
    // Noun, verb, adjective (satellites too), adverb.
    EXPECT_EQ(CountLinePartOfSpeech("ice_cream%1:13:00:: 1 3"), 0u);
    EXPECT_EQ(CountLinePartOfSpeech("be%2:42:00:: 4 701"), 1u);
    EXPECT_EQ(CountLinePartOfSpeech("left%5:00:00:side:00 1 15"), 2u);
    EXPECT_EQ(CountLinePartOfSpeech("left%4:02:00:: 1 3"), 3u);
    EXPECT_EQ(CountLinePartOfSpeech("be%9:42:00:: 4 701"), std::nullopt);
    EXPECT_EQ(CountLinePartOfSpeech("be%"), std::nullopt);
}

// A count list is WordNet's only when nearly all its lines are count lines:
// one bad line in a few hundred is skipped and counted, more refuse the
// folder with the first bad line's place; so do an empty list, random
// bytes, counts past 32 bits and a file too large to be one.
TEST(WordNetMorphologyTest, CountListOfBadLinesIsRefused) {
    TempFolder folder;
    for (const char* name : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"}) {
        WriteText(folder.Path() / name, "mice mouse\n");
    }
    const fs::path counts = folder.Path() / "cntlist.rev";
    const std::string where = test::Arg(counts);
    std::string good;
    for (int k = 0; k < 200; ++k) good += "be%2:42:00:: 4 701\n";
    const struct {
        const char* name;
        std::string text;
        std::string error;  // "" when read
        size_t skipped;
    } cases[] = {
        {"one bad line in 201", "be%2:42:00:: 4 -3\n" + good, "", 1},
        {"blank lines are no lines", "\n \n" + good, "", 0},
        {"three bad lines in 203",
         good + "be%2:42:00:: 4 -3\nx 1\nbe%2:42:00:: 4 12345678901234567890123\n",
         where + ":201: not a count line (lemma%sense_key number count); 3 of 203 lines are not, "
                 "more than 1%",
         0},
        {"a 23-digit count", "be%2:42:00:: 4 12345678901234567890123\n",
         where + ":1: not a count line (lemma%sense_key number count); 1 of 1 lines are not, "
                 "more than 1%",
         0},
        {"random bytes", std::string("\x8f\x01\xff\x00zz\x7f", 7),
         where + ":1: not a count line (lemma%sense_key number count); 1 of 1 lines are not, "
                 "more than 1%",
         0},
        {"an empty file", "", where + ": no count line (lemma%sense_key number count)", 0},
        {"a line too long", std::string(MaxWordNetLineBytes, 'a') + "%1:1:: 1 2\n",
         where + ":1: not a count line (lemma%sense_key number count); 1 of 1 lines are not, "
                 "more than 1%",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(counts, c.text);
        try {
            const WordNetMorphology morphology = ReadWordNetMorphology(test::Arg(folder.Path()));
            EXPECT_EQ(c.error, "");
            EXPECT_EQ(morphology.skippedCountLines, c.skipped);
            EXPECT_EQ(morphology.lemmaCounts.at("be"), 701u * 200);
        } catch (const FileError& error) {
            EXPECT_EQ(error.what(), c.error);
        }
    }
    // Too large to be read whole: refused before it is read.
    WriteText(counts, "");
    fs::resize_file(counts, MaxWordNetFileBytes + 1);
    EXPECT_THROW(ReadWordNetMorphology(test::Arg(folder.Path())), FileError);
}

}  // namespace
}  // namespace lexivane::tools
