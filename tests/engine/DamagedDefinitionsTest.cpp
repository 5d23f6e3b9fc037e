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
    dictionary.AddValue(u"cat-a", (BucketHash(u"dog") << 16) | 1);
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

// Every lookup's outcome as text, errors included.
std::string LookUpAll(TTranslator& translator) {
    std::string outcome;
    for (const std::u16string& word : Words) {
        try {
            outcome += std::to_string(static_cast<int>(translator.Translate(word)));
        } catch (const RangeError&) {
            outcome += "R";
        } catch (const OverflowError&) {
            outcome += "O";
        }
        for (int32_t i = 1; i <= translator.ResultsCount() && i <= MaxResults; ++i) {
            const std::u16string text =
                translator.GetKword(i) + u"=" + translator.GetTranslation(i);
            outcome += ' ';
            outcome.append(text.begin(), text.end());
        }
        outcome += "\n";
    }
    return outcome;
}

TEST(DamagedDefinitionsTest, TruncatedToEverySizeWhileOpen) {
    support::TempFolder dir;
    const std::string path = dir.File("German.dat");
    const TestDictionary dictionary = Sample();
    const Bytes definitions = dictionary.Definitions();
    testdata::WriteFile(path, definitions);
    TTranslator translator(dictionary.IndexImage());
    translator.SetDefinitionFile(path);
    const std::string complete = LookUpAll(translator);
    ASSERT_NE(complete.find("cat-a=Hunde"), std::string::npos) << complete;

    for (size_t size = definitions.size(); size-- > 0;) {
        if (!WorthCuttingAt(size)) continue;
        std::filesystem::resize_file(path, size);
        LookUpAll(translator);
    }
    EXPECT_EQ(LookUpAll(translator).find('='), std::string::npos);

    // Rewritten and grown under the open stream: read afresh.
    Bytes grown = definitions;
    grown.resize(grown.size() + 1000, 0xA5);
    testdata::WriteFile(path, grown);
    EXPECT_EQ(LookUpAll(translator), complete);
}

// Whatever a lookup read before, the next one sees the file as it is now:
// a translator that stays open answers like one opened afresh.
TEST(DamagedDefinitionsTest, OpenTranslatorAnswersLikeAFreshOneAfterEveryCut) {
    support::TempFolder dir;
    const std::string path = dir.File("German.dat");
    const TestDictionary dictionary = Sample();
    const Bytes definitions = dictionary.Definitions();
    testdata::WriteFile(path, definitions);
    const Bytes index = dictionary.IndexImage();
    TTranslator open(index);
    open.SetDefinitionFile(path);
    LookUpAll(open);

    for (size_t size = definitions.size(); size-- > 0;) {
        if (!WorthCuttingAt(size)) continue;
        std::filesystem::resize_file(path, size);
        TTranslator fresh(index);
        fresh.SetDefinitionFile(path);
        ASSERT_EQ(LookUpAll(open), LookUpAll(fresh)) << "cut at " << size;
    }
}

TEST(DamagedDefinitionsTest, EveryByteOfTablesAndRecordsFlipped) {
    support::TempFolder dir;
    const std::string path = dir.File("German.dat");
    const TestDictionary dictionary = Sample();
    const Bytes definitions = dictionary.Definitions();
    testdata::WriteFile(path, definitions);
    TTranslator translator(dictionary.IndexImage());
    translator.SetDefinitionFile(path);
    const std::string complete = LookUpAll(translator);

    // Damaged in place while open, one byte at a time.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    const size_t tablesStart = DirectoryPosition + 4 * (BucketCount + 1);
    for (size_t at = tablesStart; at < definitions.size(); ++at) {
        for (uint8_t flip : {0x01, 0x80, 0xFF, 0x00}) {  // 0x00 last restores it
            file.seekp(static_cast<std::streamoff>(at));
            file.put(static_cast<char>(definitions[at] ^ flip));
            file.flush();
            LookUpAll(translator);
        }
    }
    ASSERT_TRUE(file.good());
    EXPECT_EQ(LookUpAll(translator), complete);
}

TEST(DamagedIndexTest, BucketRecordsCutAndFlipped) {
    support::TempFolder dir;
    const std::string path = dir.File("German.dat");
    const TestDictionary dictionary = Sample();
    testdata::WriteFile(path, dictionary.Definitions());
    const Bytes index = dictionary.IndexImage();
    const size_t recordsStart = DirectoryPosition + 4 * BucketCount;

    for (size_t size = recordsStart; size <= index.size(); ++size) {
        TTranslator translator(std::span(index.data(), size));
        translator.SetDefinitionFile(path);
        LookUpAll(translator);
    }
    for (size_t at = recordsStart; at < index.size(); ++at) {
        for (uint8_t flip : {0x01, 0x80, 0xFF}) {
            Bytes damaged = index;
            damaged[at] ^= flip;
            TTranslator translator(damaged);
            translator.SetDefinitionFile(path);
            LookUpAll(translator);
        }
    }
}

}  // namespace
}  // namespace lexivane
