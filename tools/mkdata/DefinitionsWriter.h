// Writes one language's definitions file for an IndexLayout, scrambled.
//
// File layout, and the choices the format leaves to the producer:
//  - positions 0..11: the signature "Lexivane d 2" padded with zeros;
//    12..19 the identity: the checksum (SuggestionChecksum.h) of every
//    stored byte from the directory on;
//  - the directory (BucketCount + 1 values) from position 20;
//  - the entry records right after the directory, so that as many as
//    possible lie at or below stored offset 0xFFFFFF; the entry tables
//    come last, since their offsets have no such limit;
//  - an entry record is the 7 uninterpreted head bytes, the check of the
//    translation as its first text (RecordCheck.h: three bytes) and the
//    packed translation. The head
//    bytes are simply the 7 bytes before the first text, i.e. the end of
//    the previous record (or of the directory): records overlap by 7 bytes,
//    which saves 7 bytes a record;
//  - the records of each bucket are written together, bucket after bucket
//    in hash order, so that the lookups of one word search read one short
//    stretch of records. Within a bucket identical records are written once
//    and shared by their entries; a text that an earlier bucket holds too
//    is written again rather than shared from far away in the file. Only
//    the record of the empty translation is shared by every bucket. When
//    the copies would take records past stored offset 0xFFFFFF, the file is
//    written again with every record shared across buckets (the smallest
//    file, records scattered);
//  - in a bucket of hash 256 or more, an entry whose record an earlier
//    entry of the same bucket (entry number up to 0xFFFF) already holds as
//    a record offset is a redirect to that earlier entry, which never is a
//    redirect itself; a redirect into another bucket would cost the reader
//    a read of that bucket's directory entry and table elsewhere in the
//    file, so a record shared across buckets, or repeated in a bucket below
//    256, is reached by its offset instead; the record of the empty
//    translation is always reached directly;
//  - a bucket the language has no headword of is left out (equal directory
//    values); in a bucket it has, headwords it lacks point at the shared
//    record of the empty translation;
//  - tables are laid out in hash order, so directory value h + 1 is the end
//    of table h and left-out buckets get equal values.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Format.h"
#include "IndexLayout.h"

namespace lexivane::tools {

// Where the first entry record's text goes: right after the directory.
inline constexpr uint32_t RecordsPosition = DirectoryPosition + 4 * (BucketCount + 1);

// The bytes the entry records of one file have in all: the first record
// starts RecordHeadSize before RecordsPosition, the last must start at or
// below MaxRecordOffset. Records whose sizes add up to no more than this
// always fit.
inline constexpr uint32_t RecordRoom =
    MaxRecordOffset - (RecordsPosition - RecordHeadSize + OffsetBias);

// Which entries share one record of the same text.
enum class RecordSharing {
    WithinBucket,   // the entries of one bucket; each bucket has its own
    AcrossBuckets,  // every entry of the file
};

struct DefinitionsStats {
    size_t headwords = 0;      // headwords of the language
    size_t buckets = 0;        // entry tables written
    size_t entries = 0;        // table values written
    size_t records = 0;        // distinct entry records written
    size_t sharedRecords = 0;  // table values pointing at a record written before
    size_t copies = 0;         // records whose text an earlier bucket holds too
    size_t redirects = 0;
    uint32_t lastRecordOffset = 0;  // stored offset of the last record
    size_t bytes = 0;
    RecordSharing sharing = RecordSharing::WithinBucket;
};

struct Definitions {
    std::vector<uint8_t> bytes;
    uint64_t identity = 0;  // as stamped at DefinitionsIdentityPosition
    DefinitionsStats stats;
};

// Each headword of a language with its packed translation, the bytes of
// PackedTextEncoding::bytes held as a string.
using PackedTexts = std::unordered_map<std::u16string, std::string>;

// Shares records within each bucket, or across buckets when that is what
// it takes to fit. Throws InputError when records would pass stored offset
// 0xFFFFFF even so.
Definitions WriteDefinitions(const IndexLayout& layout, const PackedTexts& texts);

// With the given sharing only; throws InputError when it does not fit.
Definitions WriteDefinitions(const IndexLayout& layout, const PackedTexts& texts,
                             RecordSharing sharing);

}  // namespace lexivane::tools
