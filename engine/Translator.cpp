// TTranslator: one lookup walks the index image (in memory) and the open
// definitions file (read on demand) and refills the result store.
//
// Choices the data format leaves open, made here:
//  - Every value read from either stream starts at 0 before the read, so a
//    short read (truncated file, offset past the end) gives a defined value
//    and the lookup carries on with it; every loop is bounded by a count of
//    at most MaxGroupCount read from the data.
//  - A stored offset below OffsetBias or above INT32_MAX is corrupt data:
//    the seek to it fails with RangeError, abandoning the lookup.
//  - With no definitions file open, Translate touches neither stream and
//    answers NoBucketEntries: there is nothing to list for any bucket.
//  - A definitions file that does not fit the index image (DefinitionsFit.h)
//    is refused when it is opened, with the open error. One cut short of
//    its tables while it is open (emptied, or gone on a system where that
//    shows) fails the first lookup after the change with RangeError, as a
//    failed read does, and is closed: later lookups find nothing without
//    an error, so the window shows the error once. Other changes while it
//    is open are read as they come, within the lookup's own bounds.
//  - An entry record whose check fails (RecordCheck.h) is a damaged entry:
//    its match is left out and counted (DamagedEntriesRead), and the
//    lookup goes on, so one bad record costs one row, not the search.
#include "Translator.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <system_error>
#include <utility>

#include "BucketHash.h"
#include "CandidateMatch.h"
#include "CheckedMath.h"
#include "Cp1252.h"
#include "DefinitionsFit.h"
#include "Errors.h"
#include "FileStream.h"
#include "MemoryStream.h"
#include "PackedText.h"
#include "ReadAheadStream.h"
#include "ReadOnlyMemoryStream.h"
#include "Scramble.h"
#include "ScrambledRead.h"
#include "Utf8Path.h"

namespace lexivane {
namespace {

// Seeks to the stream position a stored offset stands for.
void SeekStored(TStream& stream, uint32_t storedOffset) {
    if (storedOffset < OffsetBias || storedOffset > MaxStoredOffset) throw RangeError();
    stream.Seek(storedOffset - OffsetBias);
}

// "Exists" means a regular file (or a link to one): a folder or a device
// of that name is no definitions file.
bool RegularFileExists(const std::filesystem::path& path) {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

const std::u16string NoText;

// Numbers for the states of definitions files, never handed out twice in a
// process, so that a state number says which translator it came from too.
uint64_t NewFileState() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

uint32_t SuffixLength(uint32_t length) {
    return length > BucketPrefixLength ? length - BucketPrefixLength : 0;
}

// Converts Windows-1252 bytes over the old contents of `text`, keeping its
// memory.
void AssignCp1252(std::u16string& text, std::string_view bytes) {
    text.resize(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        text[i] = Cp1252ToUtf16(static_cast<uint8_t>(bytes[i]));
    }
}

}  // namespace

// Bytes handed in may go away with the caller, so they are copied.
TTranslator::TTranslator(std::span<const uint8_t> indexImage)
    : TTranslator([indexImage] {
          auto image = std::make_unique<TMemoryStream>();
          image->Write(indexImage);
          return image;
      }()) {}

TTranslator::TTranslator(std::span<const uint8_t> indexImage, ReadInPlace)
    : TTranslator(std::make_unique<TReadOnlyMemoryStream>(indexImage)) {}

TTranslator::TTranslator(std::unique_ptr<TStream> indexImage) : IndFile(std::move(indexImage)) {}

TTranslator::~TTranslator() = default;

void TTranslator::SetDefinitionFile(const std::filesystem::path& path) {
    if (path == FDefinitionsFile) return;
    FDefinitionsFile = path;
    FileState = NewFileState();
    DefFile.reset();
    if (!RegularFileExists(FDefinitionsFile)) return;
    auto file =
        std::make_unique<TReadAheadStream>(std::make_unique<TReadOnlyFileStream>(FDefinitionsFile));
    if (const auto misfit = DefinitionsMisfit(*IndFile, *file)) {
        throw OpenError(FullPathText(FDefinitionsFile), *misfit);
    }
    DefFile = std::move(file);
}

TranslateResult TTranslator::Translate(std::u16string_view originalWord) {
    CheckDefinitionFile();
    return Translate(originalWord, FileChecked{});
}

uint64_t TTranslator::CheckDefinitionFile() {
    if (!DefFile || DefFile->MayHaveChanged()) {
        FileState = NewFileState();
        if (DefFile) {  // another process wrote it
            DefFile->DiscardBuffer();
            if (DefinitionsCutShort(*DefFile)) {
                DefFile.reset();
                TransCount = 0;  // the lookup that fails here finds nothing
                throw RangeError();
            }
        }
    }
    return FileState;
}

TranslateResult TTranslator::Translate(std::u16string_view originalWord, FileChecked) {
    TransCount = 0;
    if (!DefFile) return TranslateResult::NoBucketEntries;

    const BucketTables tables = ReadDirectory(BucketHash(originalWord));
    if (tables.TableStart == tables.TableEnd) return TranslateResult::NoBucketEntries;

    const BucketHead head = ReadBucketHead(tables.BucketAt);
    const size_t length = originalWord.size();
    if (length > head.MaxLen || length < head.MinLen) return TranslateResult::LengthOutOfRange;

    const LengthGroup group = SkipToGroup(head, length);
    return MatchCandidates(originalWord, tables.TableStart, group) ? TranslateResult::Found
                                                                   : TranslateResult::NoMatch;
}

std::u16string TTranslator::EntryTranslation(uint32_t bucket, uint32_t entry,
                                             std::u16string_view headword) {
    CheckDefinitionFile();
    if (!DefFile || bucket >= BucketCount || !IndexEntryIs(bucket, entry, headword)) return {};
    SeekStored(*DefFile, DirectoryStoredOffset + 4 * bucket);
    const uint32_t tableStart = ReadUInt32(*DefFile);
    const uint32_t tableEnd = ReadUInt32(*DefFile);
    if (tableEnd < tableStart || (tableEnd - tableStart) / 4 <= entry) return {};
    SeekStored(*DefFile, ResolveEntryValue(tableStart, entry));
    std::u16string translation;
    if (!ReadEntry(*DefFile, translation)) {
        ++DamagedEntries;
        return {};
    }
    return translation;
}

const std::u16string& TTranslator::GetKword(int32_t index) const {
    if (index > TransCount) return NoText;
    if (index < 1 || index > MaxResults) throw RangeError();
    return Kword[index - 1];
}

const std::u16string& TTranslator::GetTranslation(int32_t index) const {
    if (index > TransCount) return NoText;
    if (index < 1 || index > MaxResults) throw RangeError();
    return Translations[index - 1];
}

void TTranslator::ReadIndex(uint8_t* buffer, size_t count) {
    ScrambledRead(*IndFile, buffer, count);
}

void TTranslator::ReadDef(uint8_t* buffer, size_t count) { ScrambledRead(*DefFile, buffer, count); }

// One directory entry of the index image, two consecutive ones of the
// definitions file: the end of table h is the start of table h + 1.
TTranslator::BucketTables TTranslator::ReadDirectory(uint32_t hash) {
    const uint32_t entry = DirectoryStoredOffset + 4 * hash;
    SeekStored(*IndFile, entry);
    SeekStored(*DefFile, entry);
    BucketTables tables;
    tables.BucketAt = ReadUInt32(*IndFile);
    tables.TableStart = ReadUInt32(*DefFile);
    tables.TableEnd = ReadUInt32(*DefFile);
    return tables;
}

TTranslator::BucketHead TTranslator::ReadBucketHead(uint32_t bucketAt) {
    SeekStored(*IndFile, bucketAt);
    BucketHead head;
    head.MinLen = ReadUInt8(*IndFile);
    head.MaxLen = ReadUInt8(*IndFile);
    return head;
}

// Reads the counts up to the word's length, then moves the index image past
// the remaining counts and the suffixes of the shorter groups, onto the
// first suffix of the word's own length group.
TTranslator::LengthGroup TTranslator::SkipToGroup(const BucketHead& head, size_t length) {
    LengthGroup group;
    uint32_t skip = 0;
    for (uint32_t g = head.MinLen; g < length; ++g) {
        const uint16_t count = ReadUInt16(*IndFile);
        group.FirstEntryNo = CheckedAdd(group.FirstEntryNo, count);
        skip = CheckedAdd(skip, CheckedMul(count, SuffixLength(g)));
    }
    group.Count = ReadUInt16(*IndFile);
    skip = CheckedAdd(skip, 2 * (head.MaxLen - static_cast<uint32_t>(length)));

    const int64_t groupStart = IndFile->Position() + skip;
    if (groupStart > MaxStoredOffset) throw RangeError();
    IndFile->Seek(groupStart);
    return group;
}

// Finds the length group that holds entry `entry` and compares its stored
// suffix with the headword's; the first three characters are not stored.
bool TTranslator::IndexEntryIs(uint32_t bucket, uint32_t entry, std::u16string_view headword) {
    SeekStored(*IndFile, DirectoryStoredOffset + 4 * bucket);
    const BucketHead head = ReadBucketHead(ReadUInt32(*IndFile));
    if (head.MaxLen < head.MinLen || headword.size() < head.MinLen ||
        headword.size() > head.MaxLen) {
        return false;
    }
    const LengthGroup group = SkipToGroup(head, headword.size());
    if (entry < group.FirstEntryNo || entry - group.FirstEntryNo >= group.Count) return false;
    const std::string wanted = Utf16ToCp1252(headword);
    const size_t suffixSize = SuffixLength(static_cast<uint32_t>(wanted.size()));
    const int64_t at = IndFile->Position() +
                       int64_t{entry - group.FirstEntryNo} * static_cast<int64_t>(suffixSize);
    if (at > MaxStoredOffset) return false;
    IndFile->Seek(at);
    std::string stored(suffixSize, '\0');
    if (!ScrambledRead(*IndFile, reinterpret_cast<uint8_t*>(stored.data()), suffixSize)) {
        return false;
    }
    return wanted.compare(wanted.size() - suffixSize, suffixSize, stored) == 0;
}

// Walks the word's length group. The first three characters of every
// candidate are those of the word; the stored suffixes fill the rest. A
// candidate matches when it begins with the word up to its first space.
bool TTranslator::MatchCandidates(std::u16string_view originalWord, uint32_t tableStart,
                                  const LengthGroup& group) {
    std::string candidate = Utf16ToCp1252(originalWord);
    const std::u16string_view prefix = MatchedPrefix(originalWord);
    const size_t suffixSize = SuffixLength(static_cast<uint32_t>(candidate.size()));
    const int64_t groupAt = IndFile->Position();
    const size_t groupSize = size_t{group.Count} * suffixSize;
    const std::span<const uint8_t> suffixes = IndFile->View(groupSize);
    if (suffixes.size() == groupSize && groupAt + static_cast<int64_t>(groupSize) <=
                                            int64_t{std::numeric_limits<int32_t>::max()} + 1) {
        const bool found =
            MatchSuffixesInPlace(candidate, prefix, suffixes, groupAt, tableStart, group);
        IndFile->Seek(groupAt + static_cast<int64_t>(groupSize));
        return found;
    }
    uint32_t entryNo = group.FirstEntryNo;
    bool found = false;
    for (uint16_t remaining = group.Count; remaining > 0; --remaining) {
        if (candidate.size() > BucketPrefixLength) {
            ReadIndex(reinterpret_cast<uint8_t*>(candidate.data()) + BucketPrefixLength,
                      candidate.size() - BucketPrefixLength);
        }
        if (CandidateMatches(std::string_view(candidate), prefix)) {
            SeekStored(*DefFile, ResolveEntryValue(tableStart, entryNo));
            found = StoreIfSound(candidate) || found;
        }
        entryNo = CheckedAdd(entryNo, 1);
    }
    return found;
}

// MatchCandidates over the group's suffixes where they lie in the image:
// each compared with the prefix byte by byte as it is unscrambled, and only
// a match unscrambled whole into the candidate.
bool TTranslator::MatchSuffixesInPlace(std::string& candidate, std::u16string_view prefix,
                                       std::span<const uint8_t> suffixes, int64_t groupAt,
                                       uint32_t tableStart, const LengthGroup& group) {
    const std::optional<std::string> wanted = PrefixBytes(prefix);
    // The bucket prefix is the word's own in every candidate.
    const size_t head = std::min(BucketPrefixLength, candidate.size());
    const bool anyMatch = wanted && wanted->size() <= candidate.size() &&
                          candidate.compare(0, std::min(head, wanted->size()), *wanted, 0,
                                            std::min(head, wanted->size())) == 0;
    const size_t suffixSize = candidate.size() - head;
    uint32_t entryNo = group.FirstEntryNo;
    bool found = false;
    for (size_t k = 0; k < group.Count; ++k, entryNo = CheckedAdd(entryNo, 1)) {
        if (!anyMatch) continue;
        const uint8_t* suffix = suffixes.data() + k * suffixSize;
        const auto at = static_cast<uint32_t>(groupAt + static_cast<int64_t>(k * suffixSize));
        bool matches = true;
        for (size_t i = head; i < wanted->size() && matches; ++i) {
            const auto stored =
                static_cast<uint8_t>(suffix[i - head] ^ ScrambleKey(at + (i - head)));
            matches = stored == static_cast<uint8_t>((*wanted)[i]);
        }
        if (!matches) continue;
        ScrambleCopy(suffix, reinterpret_cast<uint8_t*>(candidate.data()) + head, suffixSize, at);
        SeekStored(*DefFile, ResolveEntryValue(tableStart, entryNo));
        found = StoreIfSound(candidate) || found;
    }
    return found;
}

// The entry table value of entryNo; a redirect is followed one level to the
// value that entry k of bucket B holds in its own table.
uint32_t TTranslator::ResolveEntryValue(uint32_t tableStart, uint32_t entryNo) {
    SeekStored(*DefFile, CheckedAdd(tableStart, CheckedMul(4, entryNo)));
    const uint32_t value = ReadUInt32(*DefFile);
    if (value <= MaxRecordOffset) return value;

    const uint32_t bucket = value >> RedirectBucketShift;
    const uint32_t entry = value & MaxRedirectEntry;
    SeekStored(*DefFile, DirectoryStoredOffset + 4 * bucket);
    const uint32_t redirectStart = ReadUInt32(*DefFile);
    SeekStored(*DefFile, CheckedAdd(redirectStart, 4 * entry));
    return ReadUInt32(*DefFile);
}

// Reads the entry record at the definitions file's position and stores it
// with `kword`, unless its check fails: a damaged entry is counted and
// left out, and the lookup goes on with the other matches.
bool TTranslator::StoreIfSound(std::string_view kword) {
    if (!ReadEntry(*DefFile, NextTranslation)) {
        ++DamagedEntries;
        return false;
    }
    StoreResult(kword);
    return true;
}

// The count is raised before the store, so a 10001st match leaves
// TransCount at 10001 and fails. The translation just read is swapped in:
// the slot's old string lends its memory to the next read, so the store
// stops allocating once it has held as many results as a lookup finds.
// Slots are made as the first lookup that needs them fills them: the
// whole store would cost every start-up 640 KiB of fresh memory.
void TTranslator::StoreResult(std::string_view kword) {
    ++TransCount;
    if (TransCount > MaxResults) throw RangeError();
    if (Kword.size() < static_cast<size_t>(TransCount)) {
        Kword.resize(TransCount);
        Translations.resize(TransCount);
    }
    AssignCp1252(Kword[TransCount - 1], kword);
    std::swap(Translations[TransCount - 1], NextTranslation);
}

}  // namespace lexivane
