// The rule by which a lookup lists a candidate headword of the looked-up
// word's length: the candidate, the word's own first three characters
// followed by the headword's stored characters from the fourth on, must
// begin with the word up to its first space, compared code unit by code
// unit (case matters). A word that begins with a space lists nothing. The
// lookup applies it to the stored bytes as it reads them; a search that
// narrows rows it has already listed applies it to their headwords, which
// are those candidates as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Cp1252.h"

namespace lexivane {

// The part of the looked-up word a candidate must begin with.
inline std::u16string_view MatchedPrefix(std::u16string_view originalWord) {
    return originalWord.substr(0, originalWord.find(u' '));
}

inline char16_t CandidateUnit(char16_t unit) { return unit; }
inline char16_t CandidateUnit(char byte) { return Cp1252ToUtf16(static_cast<uint8_t>(byte)); }

// Whether a candidate, as Windows-1252 bytes or as text, begins with
// `prefix` (MatchedPrefix of the looked-up word).
template <class Unit>
bool CandidateMatches(std::basic_string_view<Unit> candidate, std::u16string_view prefix) {
    if (prefix.empty() || candidate.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (CandidateUnit(candidate[i]) != prefix[i]) return false;
    }
    return true;
}

// The prefix as stored bytes hold it, to compare a candidate's bytes with it
// where they lie: the code page gives every character at most one byte and
// every byte one character, so the bytes begin with these exactly when the
// candidate begins with the prefix. Nothing when the prefix is empty or has
// a character without a byte: no candidate begins with it then.
inline std::optional<std::string> PrefixBytes(std::u16string_view prefix) {
    if (prefix.empty()) return std::nullopt;
    std::string bytes;
    for (char16_t c : prefix) {
        const std::optional<uint8_t> byte = Utf16ToCp1252(c);
        if (!byte) return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

}  // namespace lexivane
