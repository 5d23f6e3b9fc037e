// Definitions files and index images that are cut short or damaged, also
// while open: every lookup must end, with results or with a range or
// overflow error, and nothing of the file may stay cached between lookups.
// In the manner of truncate-to-every-size-and-reload tests of log readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BucketHash.h"
#include "Errors.h"
#include "Format.h"
#include "Scramble.h"
#include "TempFolder.h"
#include "TestData.h"
#include "Translator.h"

namespace lexivane {
namespace {

using testdata::Bytes;
using testdata::TestDictionary;

const std::vector<std::u16string> Words = {u"",       u"ab",     u"ab   ", u"dog",  u"dog ",
                                           u"dog  ",  u"dogs",   u"cat  ", u"cats", u"abc   ",
                                           u"abcd  ", u"abcdeg", u"zzz"};

TestDictionary Sample() {
    TestDictionary dictionary;
    dictionary.Add(u"ab", u"ab, oder; so");
    dictionary.Add(u"ab-cd", u"abcd");
    dictionary.Add(u"dog", u"Hund");
    dictionary.Add(u"dogs", u"Hunde");
    dictionary.Add(u"dogma", u"Dogma");
    dictionary.AddValue(u"cat-a", (BucketHash(u"dog") << RedirectBucketShift) | 1);
    dictionary.Add(u"catty", u"zickig");
    dictionary.Add(u"cats", u"Katzen");
    dictionary.Add(u"abcDef", u"upper");
    dictionary.Add(u"abcdeg", u"lower");
    dictionary.Add(u"zzz", u"Schlaf");
    return dictionary;
}

// Cutting the directory between the entries the lookups read changes
// nothing they see, so those sizes are sampled; all others are tried.
bool WorthCuttingAt(size_t size) {
    constexpr size_t TablesStart = DirectoryPosition + 4 * (BucketCount + 1);
    if (size >= TablesStart || size % 251 == 0) return true;
    std::vector<uint32_t> buckets = {BucketHash(u"dog")};
    for (const std::u16string& word : Words) buckets.push_back(BucketHash(word));
    for (uint32_t hash : buckets) {
        const size_t entry = DirectoryPosition + 4 * hash;
        if (size + 1 >= entry && size <= entry + 8) return true;
    }
    return false;
}

// Every lookup's outcome as text, errors included. Whatever the data, a
// lookup ends with one of Translate's result codes or a range or overflow
// error, and leaves results within bounds: a count within the store (one
// past it when the result that did not fit raised), headwords of the
// word's length, texts within the packed-text limit.
std::string LookUpAll(TTranslator& translator) {
    std::string outcome;
    for (const std::u16string& word : Words) {
        try {
            const int code = static_cast<int>(translator.Translate(word));
            EXPECT_TRUE(code >= 0 && code <= 3) << code;
            outcome += std::to_string(code);
        } catch (const RangeError&) {
            outcome += "R";
        } catch (const OverflowError&) {
            outcome += "O";
        }
        const int32_t count = translator.ResultsCount();
        EXPECT_TRUE(count >= 0 && count <= MaxResults + 1) << count;
        for (int32_t i = 1; i <= count && i <= MaxResults; ++i) {
            const std::u16string headword = translator.GetKword(i);
            const std::u16string translation = translator.GetTranslation(i);
            EXPECT_EQ(headword.size(), word.size());
            EXPECT_LE(translation.size(), MaxTextLength);
            const std::u16string text = headword + u"=" + translation;
            outcome += ' ';
            outcome.append(text.begin(), text.end());
        }
        outcome += "\n";
    }
    return outcome;
}

// Whether the definitions file opened; a file that no longer fits a
// damaged index image may be refused instead, with the open error.
bool OpenedOrRefused(TTranslator& translator, const std::string& path) {
    try {
        translator.SetDefinitionFile(path);
        return true;
    } catch (const OpenError&) {
        return false;
    }
}

// The sample's definitions file in a test folder, and its index image.
class DamagedFileTest : public ::testing::Test {
  protected:
    void SetUp() override { testdata::WriteFile(Path, Definitions); }

    support::TempFolder Dir;
    const std::string Path = Dir.File("German.dat");
    const TestDictionary Dictionary = Sample();
    const Bytes Definitions = Dictionary.Definitions();
    const Bytes Index = Dictionary.IndexImage();
};

class DamagedDefinitionsTest : public DamagedFileTest {};
class DamagedIndexTest : public DamagedFileTest {};

TEST_F(DamagedDefinitionsTest, TruncatedToEverySizeWhileOpen) {
    TTranslator translator(Index);
    translator.SetDefinitionFile(Path);
    const std::string complete = LookUpAll(translator);
    ASSERT_NE(complete.find("cat-a=Hunde"), std::string::npos) << complete;

    for (size_t size = Definitions.size(); size-- > 0;) {
        if (!WorthCuttingAt(size)) continue;
        std::filesystem::resize_file(Path, size);
        LookUpAll(translator);
    }
    EXPECT_EQ(LookUpAll(translator).find('='), std::string::npos);

    // Cut short of its tables, the file was closed at the next lookup; made
    // whole and grown, it is read afresh once chosen again.
    Bytes grown = Definitions;
    grown.resize(grown.size() + 1000, 0xA5);
    testdata::WriteFile(Path, grown);
    translator.SetDefinitionFile("");
    translator.SetDefinitionFile(Path);
    EXPECT_EQ(LookUpAll(translator), complete);
}

// Whatever a lookup read before, the next one sees the file as it is now:
// a translator that stays open answers like one opened afresh.
TEST_F(DamagedDefinitionsTest, OpenTranslatorAnswersLikeAFreshOneAfterEveryCut) {
    TTranslator open(Index);
    open.SetDefinitionFile(Path);
    LookUpAll(open);

    for (size_t size = Definitions.size(); size-- > 0;) {
        if (!WorthCuttingAt(size)) continue;
        std::filesystem::resize_file(Path, size);
        TTranslator fresh(Index);
        try {
            fresh.SetDefinitionFile(Path);
        } catch (const OpenError&) {
            // Cut short of its tables: a fresh translator refuses it, the
            // open one fails one lookup (the first word's) and closes it.
            std::string closed = LookUpAll(open);
            if (closed[0] == 'R') closed[0] = '1';
            ASSERT_EQ(closed, LookUpAll(fresh)) << "cut at " << size;
            continue;
        }
        ASSERT_EQ(LookUpAll(open), LookUpAll(fresh)) << "cut at " << size;
    }
}

TEST_F(DamagedDefinitionsTest, EveryByteOfTablesAndRecordsFlipped) {
    TTranslator translator(Index);
    translator.SetDefinitionFile(Path);
    const std::string complete = LookUpAll(translator);

    // Damaged in place while open, one byte at a time.
    std::fstream file(Path, std::ios::binary | std::ios::in | std::ios::out);
    const size_t tablesStart = DirectoryPosition + 4 * (BucketCount + 1);
    for (size_t at = tablesStart; at < Definitions.size(); ++at) {
        for (uint8_t flip : {0x01, 0x80, 0xFF, 0x00}) {  // 0x00 last restores it
            file.seekp(static_cast<std::streamoff>(at));
            file.put(static_cast<char>(Definitions[at] ^ flip));
            file.flush();
            LookUpAll(translator);
        }
    }
    ASSERT_TRUE(file.good());
    EXPECT_EQ(LookUpAll(translator), complete);
}

// Each cut or damaged image must give lookups that end within bounds
// (LookUpAll checks them) or have the definitions file refused as not its
// own; the whole image gives the sample's rows.
TEST_F(DamagedIndexTest, BucketRecordsCutAndFlipped) {
    const size_t recordsStart = DirectoryPosition + 4 * BucketCount;
    std::string whole;
    for (size_t size = recordsStart; size <= Index.size(); ++size) {
        SCOPED_TRACE("cut at " + std::to_string(size));
        TTranslator translator(std::span(Index.data(), size));
        if (!OpenedOrRefused(translator, Path)) continue;
        whole = LookUpAll(translator);
    }
    EXPECT_NE(whole.find("dog=Hund"), std::string::npos) << whole;
    for (size_t at = recordsStart; at < Index.size(); ++at) {
        for (uint8_t flip : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE("byte " + std::to_string(at) + " ^ " + std::to_string(flip));
            Bytes damaged = Index;
            damaged[at] ^= flip;
            TTranslator translator(damaged);
            if (OpenedOrRefused(translator, Path)) LookUpAll(translator);
        }
    }
}

}  // namespace
}  // namespace lexivane
