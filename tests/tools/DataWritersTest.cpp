// Tests of the index image and definitions file writers against the rules
// a producer of the data must keep, checked on the unscrambled bytes.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "BucketHash.h"
#include "CompileError.h"
#include "DefinitionsReader.h"
#include "DefinitionsWriter.h"
#include "Format.h"
#include "IndexImageWriter.h"
#include "IndexLayout.h"
#include "PackedTextEncoder.h"
#include "RecordCheck.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

using test::Bytes;
using test::U16At;
using test::U32At;
using test::Unscrambled;
using Texts = PackedTexts;

Texts Pack(std::initializer_list<std::pair<std::u16string, std::u16string>> entries) {
    Texts texts;
    for (const auto& [headword, translation] : entries) {
        const std::vector<uint8_t> bytes = EncodePackedText(translation).bytes;
        texts.emplace(headword, std::string(bytes.begin(), bytes.end()));
    }
    return texts;
}

std::vector<std::u16string> Headwords(const std::vector<Texts>& languages) {
    std::set<std::u16string> all;
    for (const Texts& texts : languages) {
        for (const auto& entry : texts) all.insert(entry.first);
    }
    return {all.begin(), all.end()};
}

uint32_t Directory(const Bytes& plain, uint32_t h) {
    return U32At(plain, DirectoryPosition + 4 * h);
}

// Checks every rule of one definitions file, as written, against the layout.
void ExpectDefinitionsKeepTheRules(const IndexLayout& layout, const Bytes& scrambled) {
    const Bytes plain = Unscrambled(scrambled);
    DefinitionsReader reader(scrambled);
    for (uint32_t h = 0; h < BucketCount; ++h) {
        const std::vector<uint32_t> table = reader.Table(h);
        if (layout.Bucket(h).empty()) EXPECT_TRUE(table.empty()) << "bucket " << h;
        if (table.empty()) continue;
        ASSERT_EQ(table.size(), layout.Bucket(h).size()) << "bucket " << h;
        for (uint32_t k = 0; k < table.size(); ++k) {
            uint32_t value = table[k];
            if (value > MaxRecordOffset) {
                // Redirects stay in their bucket and point back at an earlier
                // entry, so the reader never leaves the table it has read.
                const uint32_t target = value >> RedirectBucketShift;
                EXPECT_GE(target, MinRedirectBucket);
                EXPECT_EQ(target, h) << "redirect out of bucket " << h;
                EXPECT_LT(value & MaxRedirectEntry, k) << "bucket " << h << " entry " << k;
                value = reader.Table(target).at(value & MaxRedirectEntry);
                EXPECT_LE(value, MaxRecordOffset) << "redirect to a redirect";
            }
            EXPECT_GE(value, OffsetBias);
            // The first text of every record is a check: its Target and
            // one word with bit 15 clear (the round trips read it).
            const size_t check = value - OffsetBias + RecordHeadSize;
            EXPECT_EQ(plain.at(check), RecordCheckTarget);
            EXPECT_EQ(plain.at(check + 2) & 0x80, 0);
        }
    }
}

TEST(DataWritersTest, IndexImageGroupsByBucketAndLength) {
    const IndexLayout layout({u"abcdeg", u"abcDef", u"ab", u"ab ", u"Ab-", u"x"});
    const Bytes plain = Unscrambled(WriteIndexImage(layout));

    const uint32_t abc = BucketHash(u"abc");
    EXPECT_EQ(layout.Bucket(abc), (std::vector<std::u16string>{u"abcDef", u"abcdeg"}));
    const size_t record = Directory(plain, abc) - OffsetBias;
    EXPECT_EQ(plain[record], 6);
    EXPECT_EQ(plain[record + 1], 6);
    EXPECT_EQ(U16At(plain, record + 2), 2);
    EXPECT_EQ(std::string(plain.begin() + record + 4, plain.begin() + record + 10), "Defdeg");

    // 'ab', 'ab ' and 'Ab-' share a bucket; lengths 2 and 3, no suffixes.
    const uint32_t ab = BucketHash(u"ab");
    EXPECT_EQ(layout.Bucket(ab).size(), 3u);
    const size_t abRecord = Directory(plain, ab) - OffsetBias;
    EXPECT_EQ(plain[abRecord], 2);
    EXPECT_EQ(plain[abRecord + 1], 3);
    EXPECT_EQ(U16At(plain, abRecord + 2), 1);
    EXPECT_EQ(U16At(plain, abRecord + 4), 2);
    EXPECT_EQ(Directory(plain, BucketHash(u"zzz")), 0u);
}

TEST(DataWritersTest, CountsEveryLengthBetweenShortestAndLongest) {
    const IndexLayout layout({u"go", u"go-ahead"});
    const Bytes plain = Unscrambled(WriteIndexImage(layout));
    const size_t record = Directory(plain, BucketHash(u"go")) - OffsetBias;
    ASSERT_EQ(plain[record], 2);
    ASSERT_EQ(plain[record + 1], 8);
    const uint16_t counts[] = {1, 0, 0, 0, 0, 0, 1};
    for (size_t k = 0; k < 7; ++k) EXPECT_EQ(U16At(plain, record + 2 + 2 * k), counts[k]);
    EXPECT_EQ(std::string(plain.begin() + record + 16, plain.begin() + record + 21), "ahead");
}

TEST(DataWritersTest, DefinitionsKeepTheProducerRules) {
    const Texts german = Pack({{u"car", u"Auto"},
                               {u"automobile", u"Auto"},
                               {u"house", u"Haus"},
                               {u"House", u"Haus"},
                               {u"3-D", u"dreidimensional"},
                               {u"3-d", u"dreidimensional"},
                               {u"gone", u""}});
    const Texts french = Pack({{u"house", u"maison"}, {u"zebra", u"zèbre"}});
    const IndexLayout layout(Headwords({german, french}));

    for (const Texts* texts : {&german, &french}) {
        const Definitions defs = WriteDefinitions(layout, *texts);
        ExpectDefinitionsKeepTheRules(layout, defs.bytes);
    }

    const Definitions defs = WriteDefinitions(layout, german);
    EXPECT_EQ(defs.stats.headwords, 7u);
    // Auto twice (the "aut" and "car" buckets each have their own), Haus,
    // dreidimensional, empty.
    EXPECT_EQ(defs.stats.records, 5u);
    EXPECT_EQ(defs.stats.copies, 1u);
    // A repeat below bucket 256 ("3-d") shares the record directly;
    // "House" repeats "house" in its own bucket of hash 256 or more and
    // becomes a redirect.
    EXPECT_EQ(defs.stats.sharedRecords, 1u);
    EXPECT_EQ(defs.stats.redirects, 1u);

    // French has none of the headwords of the "car" and "3-D" buckets; in
    // the "hou" bucket it lacks "House", which gets the empty record.
    const Bytes plain = Unscrambled(WriteDefinitions(layout, french).bytes);
    EXPECT_EQ(Directory(plain, BucketHash(u"car")), Directory(plain, BucketHash(u"car") + 1));
    EXPECT_EQ(Directory(plain, BucketHash(u"3-D")), Directory(plain, BucketHash(u"3-D") + 1));
    const uint32_t hou = BucketHash(u"hou");
    ASSERT_EQ(Directory(plain, hou + 1) - Directory(plain, hou), 8u);
    const uint32_t lacking = U32At(plain, Directory(plain, hou) - OffsetBias);
    EXPECT_LE(lacking, MaxRecordOffset) << "the empty record is reached directly";
    EXPECT_EQ(plain.at(lacking - OffsetBias + RecordHeadSize + 1), 0);  // Target 0
}

// The value of entry `entry` of bucket `h`, and the record offset it
// leads to after following a redirect.
struct EntryValue {
    uint32_t value;
    uint32_t record;
};

EntryValue ValueOf(const Bytes& plain, uint32_t h, uint32_t entry) {
    const uint32_t value = U32At(plain, Directory(plain, h) - OffsetBias + 4 * entry);
    if (value <= MaxRecordOffset) return {value, value};
    const uint32_t bucket = value >> RedirectBucketShift;
    const uint32_t entryNo = value & MaxRedirectEntry;
    return {value, U32At(plain, Directory(plain, bucket) - OffsetBias + 4 * entryNo)};
}

// Whether the record at a stored offset has an empty first text and then
// the given packed translation.
bool HoldsText(const Bytes& plain, uint32_t record, const std::u16string& translation) {
    const std::vector<uint8_t> packed = EncodePackedText(translation).bytes;
    // After the check: its Target and its word.
    const auto text = plain.begin() + (record - OffsetBias + RecordHeadSize);
    return text[0] == RecordCheckTarget && std::equal(packed.begin(), packed.end(), text + 3);
}

TEST(DataWritersTest, RepeatsRedirectWithinTheirBucketAndAreCopiedAcrossBuckets) {
    // "house", "House" and "housing" share the "hou" bucket; "home" and
    // "casa" are in other buckets with the same text, "hound" has its own.
    const Texts german = Pack({{u"house", u"Haus"},
                               {u"House", u"Haus"},
                               {u"housing", u"Haus"},
                               {u"hound", u"Jagdhund"},
                               {u"home", u"Haus"},
                               {u"casa", u"Haus"}});
    const IndexLayout layout(Headwords({german}));
    const Definitions defs = WriteDefinitions(layout, german);
    const Bytes plain = Unscrambled(defs.bytes);
    ExpectDefinitionsKeepTheRules(layout, defs.bytes);

    const uint32_t hou = BucketHash(u"hou");
    ASSERT_GE(hou, MinRedirectBucket);
    ASSERT_EQ(BucketHash(u"House"), hou);
    const std::vector<std::u16string>& bucket = layout.Bucket(hou);
    ASSERT_EQ(bucket.size(), 4u);

    // Every "Haus" of the bucket reaches one record; the first holds its
    // offset, the two after it redirect to that very entry.
    std::optional<uint32_t> first;
    uint32_t haus = 0;
    size_t redirects = 0;
    for (uint32_t k = 0; k < bucket.size(); ++k) {
        const EntryValue entry = ValueOf(plain, hou, k);
        if (bucket[k] == u"hound") {
            EXPECT_LE(entry.value, MaxRecordOffset);
            EXPECT_NE(entry.record, haus);
            continue;
        }
        if (!first) {
            first = k;
            haus = entry.record;
            EXPECT_LE(entry.value, MaxRecordOffset) << "the first holds the offset";
            continue;
        }
        EXPECT_EQ(entry.value, (hou << RedirectBucketShift) | *first) << "entry " << k;
        EXPECT_EQ(entry.record, haus) << "entry " << k;
        ++redirects;
    }
    EXPECT_EQ(redirects, 2u);

    // The same text in another bucket is a record of that bucket's own,
    // among its records, reached directly; shared across buckets when the
    // copies would not fit, it is the same record.
    for (const RecordSharing sharing :
         {RecordSharing::WithinBucket, RecordSharing::AcrossBuckets}) {
        const Bytes written = Unscrambled(WriteDefinitions(layout, german, sharing).bytes);
        const uint32_t shared = ValueOf(written, hou, *first).record;
        for (const char16_t* word : {u"home", u"casa"}) {
            const std::optional<EntryAddress> address = layout.Find(word);
            ASSERT_TRUE(address);
            ASSERT_NE(address->bucket, hou);
            const EntryValue entry = ValueOf(written, address->bucket, address->entry);
            EXPECT_LE(entry.value, MaxRecordOffset) << "a record offset, not a redirect";
            EXPECT_EQ(entry.record == shared, sharing == RecordSharing::AcrossBuckets);
            EXPECT_TRUE(HoldsText(written, entry.record, u"Haus"));
        }
    }
    EXPECT_EQ(defs.stats.records, 4u);  // Haus in three buckets, Jagdhund
    EXPECT_EQ(defs.stats.copies, 2u);
    EXPECT_EQ(defs.stats.redirects, 2u);
    EXPECT_EQ(defs.stats.sharedRecords, 0u);
}

TEST(DataWritersTest, ReaderFindsTheLastRecordAndRefusesTablesOutsideTheFile) {
    const Texts texts = Pack({{u"house", u"Haus"}, {u"dog", u"Hund"}, {u"cat", u"Katze"}});
    const IndexLayout layout(Headwords({texts}));
    const Definitions defs = WriteDefinitions(layout, texts);
    EXPECT_EQ(DefinitionsReader(defs.bytes).LastRecordOffset(), defs.stats.lastRecordOffset);

    const Bytes shortened(defs.bytes.begin(), defs.bytes.begin() + RecordsPosition - 1);
    EXPECT_THROW(DefinitionsReader{shortened}, InputError);

    // The table of "dog" made to end past the end of the file.
    const uint32_t dog = BucketHash(u"dog");
    Bytes plain = Unscrambled(defs.bytes);
    const uint32_t pastEnd = static_cast<uint32_t>(plain.size() + OffsetBias + 4);
    for (size_t k = 0; k < 4; ++k) {
        plain[DirectoryPosition + 4 * (dog + 1) + k] = static_cast<uint8_t>(pastEnd >> (8 * k));
    }
    DefinitionsReader damaged(Unscrambled(plain));
    try {
        damaged.Table(dog);
        ADD_FAILURE() << "no error";
    } catch (const InputError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "entry table of bucket " + std::to_string(dog) + " lies outside the file");
    }
}

// Headwords that begin with `start`, each followed by four letters that
// spell k.
std::u16string Numbered(std::u16string start, uint32_t k) {
    for (uint32_t rest = k, digit = 0; digit < 4; ++digit, rest /= 26) {
        start.push_back(static_cast<char16_t>(u'a' + rest % 26));
    }
    return start;
}

TEST(DataWritersTest, RecordsAreSharedAcrossBucketsWhenCopiesWouldNotFit) {
    // Distinct texts of 4000 bytes (the writer does not look inside them),
    // each in two buckets: 11 MB shared, twice that as copies, past stored
    // offset 0xFFFFFF.
    constexpr uint32_t TextCount = 2800;
    Texts texts;
    for (uint32_t k = 0; k < TextCount; ++k) {
        std::string text(4000, 'x');
        for (size_t byte = 0; byte < 4; ++byte) text[byte] = static_cast<char>(k >> (8 * byte));
        texts.emplace(Numbered(u"ab", k), text);
        texts.emplace(Numbered(u"cd", k), text);
    }
    const IndexLayout layout(Headwords({texts}));
    EXPECT_THROW(WriteDefinitions(layout, texts, RecordSharing::WithinBucket), InputError);

    const Definitions defs = WriteDefinitions(layout, texts);
    EXPECT_EQ(defs.stats.sharing, RecordSharing::AcrossBuckets);
    EXPECT_EQ(defs.stats.records, TextCount);
    EXPECT_LE(defs.stats.lastRecordOffset, MaxRecordOffset);
    ExpectDefinitionsKeepTheRules(layout, defs.bytes);
}

TEST(DataWritersTest, OutputIsDeterministic) {
    const Texts texts = Pack({{u"b", u"x"}, {u"a", u"y"}, {u"ab", u"x"}, {u"abc", u"z"}});
    const IndexLayout first(Headwords({texts}));
    const IndexLayout second(Headwords({texts}));
    EXPECT_EQ(WriteIndexImage(first), WriteIndexImage(second));
    EXPECT_EQ(WriteDefinitions(first, texts).bytes, WriteDefinitions(second, texts).bytes);
}

// 200,000 headwords beginning "aaa" compiled, then typing "aaa" failed
// with a range error after 702 rows: every headword of a length group
// matches that lookup, and one lookup lists at most MaxResults.
TEST(DataWritersTest, LengthGroupLargerThanOneLookupListsIsAnError) {
    std::vector<std::u16string> headwords;
    for (int32_t k = 0; k < MaxResults; ++k) headwords.push_back(Numbered(u"abc", k));
    const size_t length = headwords.back().size();
    EXPECT_NO_THROW(IndexLayout{headwords});
    headwords.push_back(u"abc" + std::u16string(length - 3, u'z'));
    try {
        IndexLayout{headwords};
        FAIL() << "not refused";
    } catch (const InputError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("10001 headwords of length " + std::to_string(length) +
                            " begin like \"abc\"; one lookup lists at most 10000"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace lexivane::tools
