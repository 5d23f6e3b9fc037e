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

}  // namespace lexivane
