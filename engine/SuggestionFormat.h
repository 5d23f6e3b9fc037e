// The two files the suggestions read, byte by byte, and their constants,
// shared by the reader (SuggestionKeys.h, BaseForms.h) and the data
// compiler. Suggestions offer headwords when a typed word lists nothing:
// those with the same letters, its base forms and close spellings
// (Suggestions.h).
//
// Both files are plain (not scrambled); integers are unsigned
// little-endian. A key is a headword's letters alone, folded as
// LetterFold.h folds them: ASCII "a".."z", 1..MaxKeyLength of them.
// Each file ends its header with a checksum (SuggestionChecksum.h) of every
// byte after the header, so a damaged file is refused whole.
//
// Keys file (one per target language, beside its definitions file: the
// same name with KeysExtension, "German.keys" beside "German.dat"); only
// the headwords whose translation in that language is not empty:
//   0   8 bytes   KeysSignature
//   8   uint32    KeyCount         distinct keys, at least 1
//   12  uint32    KeyAreaSize      bytes of the key area
//   16  uint32    RecordAreaSize   bytes of the record area
//   20  uint32    DefinitionsSize  size of the definitions file compiled
//                                  with it
//   24  uint64    DefinitionsIdentity  the identity of that definitions
//                                  file (Format.h); another size or
//                                  identity means the two do not belong
//                                  together
//   32  uint64    checksum of bytes KeysHeaderSize.. to the end
//   block table, from KeysHeaderSize: one entry per KeysPerBlock keys
//     (ceil(KeyCount / KeysPerBlock) entries):
//       uint32 KeyOffset      the block's first key, from the key area start
//       uint32 RecordOffset   its first record group, from the record area
//                             start
//   key area: KeyCount keys in strictly increasing byte order:
//       uint8  Length         1..MaxKeyLength
//       uint16 Frequency      how common the commonest headword of the key
//                             is in English (WordNet's sense-tagged counts
//                             of the lemma, at most 65535); 0 when unknown
//       Length bytes          the key
//   record area: one group per key, in key order:
//       uint8  Count          1..255 headwords with this key
//       Count records:
//         uint16 Bucket       the headword's bucket in the index image
//         uint32 Entry        its entry number in that bucket
//         uint8  Length       1..MaxHeadwordLength
//         Length bytes        the headword in Windows-1252
//   The records of one key are ordered commonest first, then by their
//   Windows-1252 bytes.
//
// Base forms file (one for all languages, in the same folder, named
// BaseFormsFileName): the English inflections that no regular rule
// explains, from WordNet's exception lists, as keys:
//   0   8 bytes   BaseFormsSignature
//   8   uint32    PairCount
//   12  uint32    reserved, 0
//   16  uint64    checksum of bytes BaseFormsHeaderSize.. to the end
//   PairCount pairs, ordered by inflected form, then base form (bytes):
//       uint8 length, bytes   the inflected form's key
//       uint8 length, bytes   one of its base forms' key
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexivane {

inline constexpr std::string_view KeysSignature = "LXVKEYS2";
inline constexpr std::string_view KeysExtension = ".keys";
inline constexpr size_t KeysHeaderSize = 40;
inline constexpr uint32_t KeysPerBlock = 16;
inline constexpr size_t BlockEntrySize = 8;
inline constexpr size_t KeyHeadSize = 3;             // Length, Frequency
inline constexpr size_t HeadwordRecordHeadSize = 7;  // Bucket, Entry, Length

inline constexpr std::string_view BaseFormsSignature = "LXVFORM1";
inline constexpr std::string_view BaseFormsFileName = "BaseForms.keys";
inline constexpr size_t BaseFormsHeaderSize = 24;

// Longest key: a uint8 length.
inline constexpr size_t MaxKeyLength = 255;
// Most headwords of one key: a uint8 count.
inline constexpr size_t MaxHeadwordsPerKey = 255;
inline constexpr uint32_t MaxFrequency = 0xFFFF;
}  // namespace lexivane
