// The two on-disk layouts of the lookup engine, byte by byte, and the
// constants that both the reader (TTranslator) and the data compiler use.
//
// Both streams, the index image and a definitions file, are scrambled byte
// by byte (see Scramble.h); everything below describes unscrambled bytes.
// Integers are unsigned little-endian. Every offset stored in either stream
// is a stream position plus OffsetBias; positions 0..19 are never read.
//
// Index image (one for all languages, linked into the program):
//   20 + 4*h, h = 0..BucketCount-1   uint32  stored offset of bucket record h
//   bucket record:
//     +0  uint8   MinLen     shortest headword length in the bucket
//     +1  uint8   MaxLen     longest headword length in the bucket
//     +2  uint16  Count[MinLen..MaxLen]   headwords of each length
//     then, for each length L from MinLen up, Count[L] suffixes of
//     max(L-BucketPrefixLength, 0) bytes: the characters of a headword
//     after its bucket prefix, in Windows-1252.
//   A headword's entry number counts from 0 in this storage order.
//
// Definitions file (one per target language, "German.dat" and so on):
//   0..11                            the writer's signature, zero-padded
//   12..19                           uint64  the file's identity: the same
//                                            number in the suggestion files
//                                            compiled with it (lookups never
//                                            read it)
//   20 + 4*h, h = 0..BucketCount     uint32  stored offset of entry table h;
//                                            the value for h+1 ends table h
//   entry table h: one uint32 per headword of bucket h, by entry number:
//     v <= MaxRecordOffset   stored offset of an entry record
//     v >  MaxRecordOffset   redirect: bucket (v >> RedirectBucketShift),
//                            entry (v & MaxRedirectEntry); followed one
//                            level only
//   entry record: 7 bytes not interpreted, a packed text that checks the
//   translation (RecordCheck.h), then the packed text of the translation
//   (PackedText.h). A record whose check fails is a damaged entry.
//   Equal directory values for h and h+1 mean the language has no entries
//   for bucket h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lexivane {

inline constexpr uint32_t OffsetBias = 80;

// Largest stored offset the reader follows (positions are signed 32-bit),
// and so the largest stream it can use: no byte past it can be reached.
inline constexpr uint32_t MaxStoredOffset = 0x7FFFFFFF;
inline constexpr uint64_t MaxStreamSize = uint64_t{MaxStoredOffset} - OffsetBias + 1;

// The bucket prefix: the characters of a headword whose letter codes pick
// its bucket (BucketHash.h). A bucket record stores only what follows them.
inline constexpr size_t BucketPrefixLength = 3;

// Hash range: three letter codes of 0..27 each, 27*784 + 27*28 + 27 + 1.
inline constexpr uint32_t BucketCount = 21952;

// Stored offset of the directory entry of hash 0; entry h is 4*h further.
inline constexpr uint32_t DirectoryStoredOffset = 100;
inline constexpr uint32_t DirectoryPosition = DirectoryStoredOffset - OffsetBias;

// Where a definitions file holds its identity (a uint64), inside the
// positions no lookup reads.
inline constexpr uint32_t DefinitionsIdentityPosition = 12;

// Largest entry table value that is a record offset; above it, a redirect.
inline constexpr uint32_t MaxRecordOffset = 0xFFFFFF;

// A redirect names a bucket in its bits from RedirectBucketShift up and an
// entry of that bucket's table in the bits below, so it can only reach
// buckets of MinRedirectBucket or above, and entries up to MaxRedirectEntry.
inline constexpr uint32_t RedirectBucketShift = 16;
inline constexpr uint32_t MaxRedirectEntry = (uint32_t{1} << RedirectBucketShift) - 1;
inline constexpr uint32_t MinRedirectBucket = (MaxRecordOffset + 1) >> RedirectBucketShift;

// Size of the uninterpreted head of an entry record.
inline constexpr uint32_t RecordHeadSize = 7;

// Longest packed text, in characters, including the spaces after commas
// and semicolons.
inline constexpr uint32_t MaxTextLength = 255;

// Longest headword: the bucket record stores lengths as uint8.
inline constexpr uint32_t MaxHeadwordLength = 255;

// Most headwords of one length in one bucket (a uint16 count).
inline constexpr uint32_t MaxGroupCount = 0xFFFF;

// The result store of a lookup.
inline constexpr int32_t MaxResults = 10000;

// Longest word the word search looks up, and the length it pads every
// word to (WordSearch.h).
inline constexpr int MaxWordLength = 30;

// Scrambling keys, XORed with the low byte of the stream position.
inline constexpr uint8_t EvenKey = 0x5A;
inline constexpr uint8_t OddKey = 0xC3;

}  // namespace lexivane
