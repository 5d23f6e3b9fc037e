// TTranslator on small index images and definitions files: matching by
// length group and prefix, padded lookups, redirects, the result codes, the
// result store's limit, checked offsets, and the definitions file property.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BucketHash.h"
#include "Errors.h"
#include "Format.h"
#include "OpenFailure.h"
#include "TempFolder.h"
#include "TestData.h"
#include "Translator.h"
#include "WordSearch.h"

namespace lexivane {
namespace {

using testdata::Bytes;
using testdata::TestDictionary;
using Row = std::pair<std::u16string, std::u16string>;
using Rows = std::vector<Row>;

// Directory entries are 4 bytes wide, one per bucket. The index image and the definitions file are
// both patched at this position, so both keep their directory at the same place.
constexpr uint32_t DirectoryEntry(uint32_t hash) { return DirectoryPosition + 4 * hash; }

// The target bucket goes in the high bits and the entry number within that bucket's table in the
// low ones. The value counts as a redirect only if it is above MaxRecordOffset, so the bucket must
// be 256 or higher.
uint32_t Redirect(std::u16string_view bucketWord, uint16_t entry) {
    return (BucketHash(bucketWord) << RedirectBucketShift) | entry;
}

// Gives each test its own folder and translator. Translator is declared last and so destroyed
// first, before the folder that holds its definitions file.
class TranslatorTest : public ::testing::Test {
  protected:
    // Builds both streams from one dictionary, so their bucket counts and entry numbers agree.
    // Tests that need them to disagree call the other overload.
    TTranslator& Load(const TestDictionary& dictionary) {
        return Load(dictionary.IndexImage(), dictionary.Definitions());
    }

    // The file must be written before its path is set, because setting the path is what opens it.
    // The path is the same for every call, and setting an unchanged path does nothing, so a second
    // Load in one test needs the new translator to read the new file.
    TTranslator& Load(const Bytes& index, const Bytes& definitions) {
        DefsPath = Dir.File("Test.dat");
        testdata::WriteFile(DefsPath, definitions);
        Translator = std::make_unique<TTranslator>(index);
        Translator->SetDefinitionFile(DefsPath);
        return *Translator;
    }

    // Result numbers start at 1. This can't be used after a lookup that ran over the store: the
    // count is then MaxResults + 1, and reading that last number throws.
    Rows Results() const {
        Rows rows;
        for (int32_t i = 1; i <= Translator->ResultsCount(); ++i) {
            rows.emplace_back(Translator->GetKword(i), Translator->GetTranslation(i));
        }
        return rows;
    }

    // Returns the rows even when the result code is not the expected one, so a failing test shows
    // both. An exception from Translate passes through; tests that expect one call Translate
    // directly and then read Results().
    Rows Lookup(std::u16string_view word, TranslateResult expected = TranslateResult::Found) {
        EXPECT_EQ(Translator->Translate(word), expected);
        return Results();
    }

    // The window's search: the word padded with spaces to each length.
    Rows Search(std::u16string_view word) {
        Rows rows;
        SearchWord(*Translator, word, rows);
        return rows;
    }

    support::TempFolder Dir;
    std::string DefsPath;
    std::unique_ptr<TTranslator> Translator;
};

// "dogm" has the length of "dogs" and shares its bucket, but its fourth letter differs. Length 4
// lies within the bucket's lengths 3 to 5, hence NoMatch and not LengthOutOfRange.
TEST_F(TranslatorTest, FindsHeadwordsOfTheWordsLengthOnly) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    dictionary.Add(u"dogs", u"Hunde");
    dictionary.Add(u"dogma", u"Dogma");
    Load(dictionary);

    EXPECT_EQ(Lookup(u"dogs"), (Rows{{u"dogs", u"Hunde"}}));
    EXPECT_EQ(Lookup(u"dog"), (Rows{{u"dog", u"Hund"}}));
    EXPECT_EQ(Lookup(u"dogm", TranslateResult::NoMatch), Rows{});
    EXPECT_EQ(Search(u"dog"), (Rows{{u"dog", u"Hund"}, {u"dogs", u"Hunde"}, {u"dogma", u"Dogma"}}));
}

// With three letters or fewer the bucket and the length decide everything, as no letters are left
// to compare. The headword returned is the typed word, so "DOG" comes back in capitals although
// "Dog" and "dog" were stored. "do" has another length and stays out.
TEST_F(TranslatorTest, ShortWordsTakeEveryHeadwordOfTheGroupAsTheWordItself) {
    TestDictionary dictionary;
    dictionary.Add(u"Dog", u"Hund");
    dictionary.Add(u"dog", u"Hund (klein)");
    dictionary.Add(u"do", u"tun");
    Load(dictionary);

    EXPECT_EQ(Lookup(u"dog"), (Rows{{u"dog", u"Hund"}, {u"dog", u"Hund (klein)"}}));
    EXPECT_EQ(Lookup(u"DOG"), (Rows{{u"DOG", u"Hund"}, {u"DOG", u"Hund (klein)"}}));
}

// The first three letters choose the bucket without regard to case; from the fourth on the
// comparison is exact. "abc" and three spaces leaves the rest open and takes both headwords, while
// the 'd' of "abcd  " already differs from the 'D' of "abcDef".
TEST_F(TranslatorTest, CapitalInSuffixMatchesOnlyWhileTypedLettersEndBeforeIt) {
    TestDictionary dictionary;
    dictionary.Add(u"abcDef", u"upper");
    dictionary.Add(u"abcdeg", u"lower");
    Load(dictionary);

    EXPECT_EQ(Lookup(u"abc   "), (Rows{{u"abcDef", u"upper"}, {u"abcdeg", u"lower"}}));
    EXPECT_EQ(Lookup(u"abcd  "), (Rows{{u"abcdeg", u"lower"}}));
    EXPECT_EQ(Lookup(u"abcdef", TranslateResult::NoMatch), Rows{});
}

// A hyphen, a space and a missing letter count alike in the bucket, so "ad" padded to six
// characters reaches "ad-lib". It is listed as "ad lib" because its third character is the padding
// space.
TEST_F(TranslatorTest, PaddedLookupsStayInTheShortWordsBucket) {
    TestDictionary dictionary;
    dictionary.Add(u"ad", u"Anzeige");
    dictionary.Add(u"ad-lib", u"improvisieren");
    dictionary.Add(u"adapt", u"anpassen");   // third letter 'a': another bucket
    dictionary.Add(u"AD\\x", u"backslash");  // third code 1: another bucket
    Load(dictionary);

    // The first three characters come from the word, whatever was stored.
    EXPECT_EQ(Search(u"ad"), (Rows{{u"ad", u"Anzeige"}, {u"ad lib", u"improvisieren"}}));
    EXPECT_EQ(Search(u"ada"), (Rows{{u"adapt", u"anpassen"}}));
    EXPECT_EQ(Lookup(u"ad\\ "), (Rows{{u"ad\\x", u"backslash"}}));
}

// Entry numbers run through the whole bucket, shorter lengths first: "ab" is 0, "ab " is 1,
// "ab-cd" is 2 and "ab-ce" is 3. The two short headwords have no letters past the third, so they
// move the entry number on but not the place where the suffixes of length 5 are read.
TEST_F(TranslatorTest, ShorterGroupsAddEntryNumbersButNoSuffixBytes) {
    TestDictionary dictionary;
    dictionary.Add(u"ab", u"two");
    dictionary.Add(u"ab ", u"three");
    dictionary.Add(u"ab-cd", u"five");
    dictionary.Add(u"ab-ce", u"five too");
    Load(dictionary);

    EXPECT_EQ(Lookup(u"ab-ce"), (Rows{{u"ab-ce", u"five too"}}));
    EXPECT_EQ(Lookup(u"ab   "), (Rows{{u"ab cd", u"five"}, {u"ab ce", u"five too"}}));
}

// The bucket of "abc" holds lengths 4 and 6, so 3 and 7 are out of range while 5 is in range with
// nothing in it. "-ab" is there to fill the bucket that " ab" looks in; without it that case would
// give NoBucketEntries.
TEST_F(TranslatorTest, ResultCodes) {
    TestDictionary dictionary;
    dictionary.Add(u"abcd", u"four");
    dictionary.Add(u"abcdef", u"six");
    dictionary.Add(u"-ab", u"space");
    Load(dictionary);

    struct Case {
        std::u16string word;
        TranslateResult result;
    };
    const Case cases[] = {
        {u"", TranslateResult::NoBucketEntries},
        {u"cat", TranslateResult::NoBucketEntries},
        {u"abc", TranslateResult::LengthOutOfRange},
        {u"abcdefg", TranslateResult::LengthOutOfRange},
        {u"abcde", TranslateResult::NoMatch},  // in range, empty group
        {u"abce", TranslateResult::NoMatch},
        {u" ab", TranslateResult::NoMatch},  // empty prefix matches nothing
        {u"abcd", TranslateResult::Found},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word.begin(), c.word.end()));
        // Puts one row in the store first, so that the count of 0 after a failed lookup shows that
        // Translate cleared it.
        Lookup(u"abcd");
        EXPECT_EQ(Translator->Translate(c.word), c.result);
        EXPECT_EQ(Translator->ResultsCount(), c.result == TranslateResult::Found ? 1 : 0);
    }
}

// The empty word has length 0. With "" stored, the bucket's lengths run from 0 to 3 and the word
// is in range, but an empty prefix matches nothing. With "---" alone the range is 3 to 3, so
// length 0 falls outside it.
TEST_F(TranslatorTest, EmptyWordLooksInBucketZero) {
    TestDictionary withEmpty;
    withEmpty.Add(u"", u"empty");
    withEmpty.Add(u"---", u"dashes");
    Load(withEmpty);
    EXPECT_EQ(Translator->Translate(u""), TranslateResult::NoMatch);

    TestDictionary withoutEmpty;
    withoutEmpty.Add(u"---", u"dashes");
    Load(withoutEmpty);
    EXPECT_EQ(Translator->Translate(u""), TranslateResult::LengthOutOfRange);
}

// The definitions are built without "ab", so the directory values around its bucket are equal
// there although the index has the headword. The definitions directory decides, and the other
// bucket still works.
TEST_F(TranslatorTest, EqualDirectoryValuesMeanNoEntriesWhateverTheIndexHolds) {
    TestDictionary index;
    index.Add(u"ab", u"x");
    index.Add(u"dogs", u"Hunde");
    TestDictionary definitions;
    definitions.Add(u"dogs", u"Hunde");
    Load(index.IndexImage(), definitions.Definitions());

    EXPECT_EQ(Lookup(u"ab", TranslateResult::NoBucketEntries), Rows{});
    EXPECT_EQ(Lookup(u"dogs"), (Rows{{u"dogs", u"Hunde"}}));
}

// "cata" is entry 0 of its bucket and is sent to entry 0 of the bucket of "dog", which gives
// "Hunde". "catb" is entry 1; if the lookup stayed in the target's table it would give "not this
// one".
TEST_F(TranslatorTest, RedirectReadsTheTargetBucketsTableOnce) {
    TestDictionary dictionary;
    dictionary.Add(u"dogs", u"Hunde");
    dictionary.Add(u"dogz", u"not this one");
    dictionary.AddValue(u"cata", Redirect(u"dog", 0));
    dictionary.Add(u"catb", u"Katze");
    Load(dictionary);

    // The second match reads entry 1 of its own table, not of the target's.
    EXPECT_EQ(Lookup(u"cat "), (Rows{{u"cata", u"Hunde"}, {u"catb", u"Katze"}}));
}

TEST_F(TranslatorTest, RedirectIsFollowedOneLevelOnly) {
    TestDictionary dictionary;
    dictionary.AddValue(u"dogs", Redirect(u"owl", 0));
    dictionary.Add(u"owls", u"Eulen");
    dictionary.AddValue(u"cats", Redirect(u"dog", 0));
    Load(dictionary);

    // The value found through the redirect is read as an offset: far past
    // the end of the file, where no record checks out: a damaged entry.
    EXPECT_EQ(Lookup(u"cats", TranslateResult::NoMatch), Rows{});
    EXPECT_EQ(Translator->DamagedEntriesRead(), 1u);
    // The same stored value works here because it is met first, as a redirect to "owls", and not
    // at the end of another redirect.
    EXPECT_EQ(Lookup(u"dogs"), (Rows{{u"dogs", u"Eulen"}}));
}

// Checks both sides of the border. The record is placed so that its stored offset is exactly
// MaxRecordOffset, which "-hc" holds as a plain offset. "bird" holds one more, which means bucket
// 256, entry 0: that is the entry of "-hc", and its value leads on to the same record.
TEST_F(TranslatorTest, FFFFFFIsAnOffsetAndOneMoreARedirect) {
    TestDictionary dictionary;
    dictionary.Add(u"first", u"at the last offset");
    dictionary.PlaceRecordsAt(MaxRecordOffset - OffsetBias);
    dictionary.AddValue(u"-hc", MaxRecordOffset);       // bucket 256, entry 0
    dictionary.AddValue(u"bird", MaxRecordOffset + 1);  // bucket 256, entry 0
    // The lookups below prove nothing about the border unless the record really has this offset,
    // so the test stops here if it has not.
    ASSERT_EQ(dictionary.FirstRecordOffset(), MaxRecordOffset);
    Load(dictionary);

    EXPECT_EQ(Lookup(u"first"), (Rows{{u"first", u"at the last offset"}}));
    EXPECT_EQ(Lookup(u"-hc"), (Rows{{u"-hc", u"at the last offset"}}));
    EXPECT_EQ(Lookup(u"bird"), (Rows{{u"bird", u"at the last offset"}}));
}

// "dogs" is the first record and so lies at position 200000, which "cats" names directly. The
// value for "rats" has 255 in its high bits, the highest that still means an offset. It leads past
// the end of the file, so the entry is counted as damaged and skipped without an exception.
TEST_F(TranslatorTest, ValueWithHighBits255OrLessIsAnOffset) {
    TestDictionary dictionary;
    dictionary.PlaceRecordsAt(200000);
    dictionary.Add(u"dogs", u"Hunde");
    dictionary.AddValue(u"cats", 200000 + OffsetBias);
    dictionary.AddValue(u"rats", 0x00FF0000);  // far past the end: damaged
    Load(dictionary);

    EXPECT_EQ(Lookup(u"cats"), (Rows{{u"cats", u"Hunde"}}));
    EXPECT_EQ(Lookup(u"rats", TranslateResult::NoMatch), Rows{});
    EXPECT_EQ(Translator->DamagedEntriesRead(), 1u);
}

// A stored offset is the stream position plus OffsetBias. One less than the bias would mean
// position -1 and throws, while the bias itself is a valid position that merely holds no record,
// so that entry is skipped and counted. "dogs" comes before "dogt" in the group, so its row is
// already stored when the exception is thrown.
TEST_F(TranslatorTest, StoredOffsetBelowTheBiasIsRangeError) {
    TestDictionary dictionary;
    dictionary.Add(u"dogs", u"Hunde");
    dictionary.AddValue(u"dogt", OffsetBias - 1);
    dictionary.AddValue(u"cats", OffsetBias);  // position 0: zeros, no record
    Load(dictionary);

    EXPECT_THROW(Translator->Translate(u"dog "), RangeError);
    EXPECT_EQ(Results(), (Rows{{u"dogs", u"Hunde"}}));
    EXPECT_EQ(Lookup(u"cats", TranslateResult::NoMatch), Rows{});
    EXPECT_EQ(Translator->DamagedEntriesRead(), 1u);
}

// The words looked up are entry 1 of the table or redirect to it, since entry 0 would add nothing
// to the patched start. 0xFFFFFFFC plus 4 is 2^32 and no longer fits a uint32, an overflow;
// 0x7FFFFFFC plus 4 is 0x80000000, which fits a uint32 but is one past the largest int32, a range
// error.
TEST_F(TranslatorTest, DamagedDirectoriesFailTheLookup) {
    TestDictionary dictionary;
    dictionary.Add(u"dogs", u"Hunde");
    dictionary.Add(u"dogt", u"Hund T");
    dictionary.AddValue(u"cats", Redirect(u"dog", 1));
    const Bytes index = dictionary.IndexImage();
    const Bytes definitions = dictionary.Definitions();
    const uint32_t dog = BucketHash(u"dog");

    struct Case {
        const char* name;
        bool inIndex;
        uint32_t position;
        uint32_t value;
        std::u16string word;
        bool overflow;  // else a range error
    };
    const Case cases[] = {
        {"bucket record beyond int32", true, DirectoryEntry(dog), 0x80000000u, u"dogs", false},
        {"bucket record below the bias", true, DirectoryEntry(dog), 3, u"dogs", false},
        {"table start plus entry beyond uint32", false, DirectoryEntry(dog), 0xFFFFFFFCu, u"dogt",
         true},
        {"redirect start plus entry beyond uint32", false, DirectoryEntry(dog), 0xFFFFFFFCu,
         u"cats", true},
        {"table entry beyond int32", false, DirectoryEntry(dog), 0x7FFFFFFCu, u"dogt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inIndex) {
            // A definitions file is measured against the index when it is
            // opened; a damaged bucket record of the index shows there.
            Bytes damagedIndex = index;
            testdata::PatchUInt32(damagedIndex, c.position, c.value);
            EXPECT_THROW(Load(damagedIndex, definitions), OpenError);
            continue;
        }
        // Damaged once open, as by another process.
        Load(index, definitions);
        Bytes damagedDefinitions = definitions;
        testdata::PatchUInt32(damagedDefinitions, c.position, c.value);
        // The path is not set again: the open translator has to meet the patched directory entry
        // during the lookup itself.
        testdata::WriteFile(DefsPath, damagedDefinitions);
        if (c.overflow) {
            EXPECT_THROW(Translator->Translate(c.word), OverflowError);
        } else {
            EXPECT_THROW(Translator->Translate(c.word), RangeError);
        }
    }
}

// An overflow while unpacking ends the whole lookup, unlike a damaged entry, which is skipped.
// Rows stored before it stay readable, and "dogc", which comes later in the group, is not listed.
TEST_F(TranslatorTest, TargetOverflowAbandonsTheLookupKeepingEarlierResults) {
    TestDictionary dictionary;
    dictionary.Add(u"doga", u"fine");
    dictionary.AddRecord(u"dogb", testdata::OverflowingRecord());
    dictionary.Add(u"dogc", u"never reached");
    Load(dictionary);

    EXPECT_THROW(Translator->Translate(u"dog "), OverflowError);
    EXPECT_EQ(Results(), (Rows{{u"doga", u"fine"}}));
}

TEST_F(TranslatorTest, TenThousandAndFirstMatchIsRangeError) {
    TestDictionary dictionary;
    // The loop runs to MaxResults inclusive, so it adds one headword more than the store can hold.
    for (int i = 0; i <= MaxResults; ++i) dictionary.Add(u"abc", u"x");
    dictionary.Add(u"dog", u"Hund");
    Load(dictionary);

    EXPECT_THROW(Translator->Translate(u"abc"), RangeError);
    // The count already includes the match that did not fit. That number is within the count but
    // has no place in the store, so reading it throws; one number further is past the count and
    // gives an empty text.
    EXPECT_EQ(Translator->ResultsCount(), MaxResults + 1);
    EXPECT_EQ(Translator->GetKword(MaxResults), u"abc");
    EXPECT_EQ(Translator->GetTranslation(MaxResults), u"x");
    EXPECT_THROW(Translator->GetKword(MaxResults + 1), RangeError);
    EXPECT_THROW(Translator->GetTranslation(MaxResults + 1), RangeError);
    EXPECT_EQ(Translator->GetKword(MaxResults + 2), u"");

    EXPECT_EQ(Lookup(u"dog"), (Rows{{u"dog", u"Hund"}}));
}

// A number above the count gives an empty text, even one beyond the size of the store, while a
// number below 1 throws.
TEST_F(TranslatorTest, ResultIndexesOutsideTheStore) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    Load(dictionary);
    Lookup(u"dog");

    EXPECT_EQ(Translator->GetKword(2), u"");  // stale or unused: never returned
    EXPECT_EQ(Translator->GetTranslation(MaxResults + 5), u"");
    EXPECT_THROW(Translator->GetKword(0), RangeError);
    EXPECT_THROW(Translator->GetTranslation(-1), RangeError);
}

// Builds its own translator because Load sets a file. A missing file raises nothing: the path is
// remembered, and lookups answer as if the buckets were empty.
TEST_F(TranslatorTest, NoDefinitionsFileAnswersNoEntries) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    TTranslator translator(dictionary.IndexImage());
    EXPECT_EQ(translator.DefinitionFile(), "");
    EXPECT_EQ(translator.Translate(u"dog"), TranslateResult::NoBucketEntries);

    translator.SetDefinitionFile(Dir.File("missing.dat"));
    EXPECT_EQ(translator.DefinitionFile(), Dir.File("missing.dat"));
    EXPECT_EQ(translator.Translate(u"dog"), TranslateResult::NoBucketEntries);
    EXPECT_EQ(translator.ResultsCount(), 0);
}

TEST_F(TranslatorTest, SettingTheSamePathAgainDoesNothing) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    TTranslator translator(dictionary.IndexImage());
    const std::string path = Dir.File("Late.dat");

    translator.SetDefinitionFile(path);  // missing now
    testdata::WriteFile(path, dictionary.Definitions());
    translator.SetDefinitionFile(path);  // same value: stays closed
    EXPECT_EQ(translator.Translate(u"dog"), TranslateResult::NoBucketEntries);

    // Clearing the path first makes the next call a change of value, so the file, which exists by
    // now, is opened.
    translator.SetDefinitionFile("");
    translator.SetDefinitionFile(path);
    EXPECT_EQ(translator.Translate(u"dog"), TranslateResult::Found);

    // Closing the file keeps the results of the last lookup.
    translator.SetDefinitionFile("");
    EXPECT_EQ(translator.ResultsCount(), 1);
    EXPECT_EQ(translator.GetTranslation(1), u"Hund");
    EXPECT_EQ(translator.Translate(u"dog"), TranslateResult::NoBucketEntries);
}

// A folder is treated like a missing file, without an exception, although something does exist at
// that path.
TEST_F(TranslatorTest, FolderIsNoDefinitionsFile) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    TTranslator translator(dictionary.IndexImage());
    std::filesystem::create_directory(Dir.File("German.dat"));
    EXPECT_NO_THROW(translator.SetDefinitionFile(Dir.File("German.dat")));
    EXPECT_EQ(translator.Translate(u"dog"), TranslateResult::NoBucketEntries);
}

TEST_F(TranslatorTest, UnopenableFileThrowsWithPathKeptAndNoFileOpen) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    TTranslator translator(dictionary.IndexImage());
    const std::string path = Dir.File("Locked.dat");
    testdata::WriteFile(path, dictionary.Definitions());

    std::string message;
    {
        // The inner block ends the life of this object before the checks below. The last lookup
        // therefore also shows that the translator does not try the file again by itself. If
        // nothing is thrown, the message stays empty and the comparison fails.
        testdata::UnopenableFile unopenable(path);
        try {
            translator.SetDefinitionFile(path);
        } catch (const OpenError& error) {
            message = error.what();
        }
    }
    EXPECT_EQ(message, "Cannot open file \"" + path + "\". " + testdata::UnopenableFile::Reason());
    EXPECT_EQ(translator.DefinitionFile(), path);
    EXPECT_EQ(translator.Translate(u"dog"), TranslateResult::NoBucketEntries);
}

}  // namespace
}  // namespace lexivane
