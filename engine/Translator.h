// TTranslator: the whole lookup engine seen from outside. It owns the
// in-memory index image and the open definitions file of the current target
// language, looks up one word at a time and keeps the results of the last
// lookup in a fixed store of MaxResults entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Format.h"
#include "Stream.h"

namespace lexivane {

// What Translate found: the result codes 0 to 3, whose numbers never change.
enum class TranslateResult : int32_t {
    Found = 0,             // at least one result was stored
    NoBucketEntries = 1,   // the definitions file has nothing for the bucket
                           // (also: no definitions file is open)
    LengthOutOfRange = 2,  // the word's length is outside the bucket's range
    NoMatch = 3,           // no headword of the word's length matched
};

class TTranslator {
  public:
    // Reads a copy of the given index image: a tool's or a test's own.
    explicit TTranslator(std::span<const uint8_t> indexImage);
    // Reads the given index image where it lies, with no copy, for an image
    // that outlives the translator: the one linked into the program
    // (BuiltInIndex.h), which stays in memory from start to end anyway.
    struct ReadInPlace {};
    TTranslator(std::span<const uint8_t> indexImage, ReadInPlace);
    virtual ~TTranslator();

    TTranslator(const TTranslator&) = delete;
    TTranslator& operator=(const TTranslator&) = delete;

    // Path of the current definitions file; empty when none. Setting the
    // same path again does nothing; setting another closes the open file and
    // opens the new one when a file exists there. Throws OpenError when the
    // file exists but cannot be opened (the path is kept, no file is open).
    // The path stays in the platform's own form (UTF-16 on Windows, bytes
    // elsewhere) from the caller to the open.
    const std::filesystem::path& DefinitionFile() const { return FDefinitionsFile; }
    void SetDefinitionFile(const std::filesystem::path& path);

    // One lookup; refills the result store. Throws RangeError or
    // OverflowError on corrupt data; results stored before that stay counted.
    // A damaged entry is left out of the store and counted
    // (DamagedEntriesRead); Found needs at least one entry stored.
    // Looks first whether the definitions file changed (CheckDefinitionFile).
    TranslateResult Translate(std::u16string_view originalWord);

    // Asks the system once whether the definitions file may have changed
    // since the last look (another process may rewrite it at any time) and
    // forgets the bytes read ahead of it if so. Returns a number that stays
    // the same from one call to the next, on this translator, only while the
    // same definitions file is open and seen unchanged; no other translator
    // ever returns it. Throws RangeError, and closes the file, when it has
    // been cut short of its tables since.
    uint64_t CheckDefinitionFile();
    // Translate without the look, for a caller that has just made it and
    // makes several lookups that belong together (a word search).
    struct FileChecked {};
    TranslateResult Translate(std::u16string_view originalWord, FileChecked);

    // The translation of entry `entry` of bucket `bucket`, read straight
    // from the definitions file, for `headword` whose place is known (the
    // suggestions keep it). Leaves the result store alone. "" when no file
    // is open, the bucket has no entries, the entry lies past its table, the
    // index image's entry there is not `headword` (its length and its
    // characters from the fourth on), or the record is damaged (counted as
    // Translate counts it); throws RangeError or OverflowError on corrupt
    // data, like Translate.
    std::u16string EntryTranslation(uint32_t bucket, uint32_t entry, std::u16string_view headword);

    // How many damaged entries (records whose check fails) the lookups of
    // this translator have met and left out, from its creation on; a
    // caller compares it before and after a search.
    uint64_t DamagedEntriesRead() const { return DamagedEntries; }

    int32_t ResultsCount() const { return TransCount; }
    // 1-based; "" above ResultsCount(); RangeError outside 1..MaxResults.
    // The stored text itself, valid until the next lookup.
    const std::u16string& GetKword(int32_t index) const;
    const std::u16string& GetTranslation(int32_t index) const;

  private:
    explicit TTranslator(std::unique_ptr<TStream> indexImage);

    // Where a bucket's data lies: read from the two directories.
    struct BucketTables {
        uint32_t BucketAt = 0;    // stored offset of the index bucket record
        uint32_t TableStart = 0;  // stored offset of the entry table
        uint32_t TableEnd = 0;    // stored offset just past it
    };
    struct BucketHead {
        uint8_t MinLen = 0;
        uint8_t MaxLen = 0;
    };
    // The length group of the looked-up word inside its bucket.
    struct LengthGroup {
        uint32_t FirstEntryNo = 0;
        uint16_t Count = 0;
    };

    // The scrambled reads on the index image and on the definitions file.
    void ReadIndex(uint8_t* buffer, size_t count);
    void ReadDef(uint8_t* buffer, size_t count);

    BucketTables ReadDirectory(uint32_t hash);
    BucketHead ReadBucketHead(uint32_t bucketAt);
    LengthGroup SkipToGroup(const BucketHead& head, size_t length);
    bool IndexEntryIs(uint32_t bucket, uint32_t entry, std::u16string_view headword);
    bool MatchCandidates(std::u16string_view originalWord, uint32_t tableStart,
                         const LengthGroup& group);
    bool MatchSuffixesInPlace(std::string& candidate, std::u16string_view prefix,
                              std::span<const uint8_t> suffixes, int64_t groupAt,
                              uint32_t tableStart, const LengthGroup& group);
    uint32_t ResolveEntryValue(uint32_t tableStart, uint32_t entryNo);
    bool StoreIfSound(std::string_view kword);
    void StoreResult(std::string_view kword);

    // Results 1..MaxResults at index - 1; as many slots as the most results
    // a lookup has stored so far.
    std::vector<std::u16string> Translations;
    std::vector<std::u16string> Kword;
    int32_t TransCount = 0;
    std::u16string NextTranslation;  // read before it is stored
    std::unique_ptr<TStream> DefFile;
    std::unique_ptr<TStream> IndFile;
    std::filesystem::path FDefinitionsFile;
    uint64_t FileState = 0;  // see CheckDefinitionFile
    uint64_t DamagedEntries = 0;
};

}  // namespace lexivane
