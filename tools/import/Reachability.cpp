// The reachability rule of the word search.
#include "Reachability.h"

#include <algorithm>

namespace lexivane::import {
namespace {

constexpr size_t MaxSearchLength = 30;

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// A character that hashes like a padding space.
bool HasCodeZero(char16_t c) { return !IsAsciiLetter(c) && c != u'\\'; }

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

}  // namespace

Reachability FindReachability(std::u16string_view headword) {
    Reachability found;
    if (headword.size() > MaxSearchLength) {
        found.reach = Reach::LongerThan30;
        return found;
    }
    const size_t head = std::min<size_t>(3, headword.size());
    // Shortest prefix first, so `typed` holds the fewest letters: "go-ahead" fails at k = 1
    // because "o-" still holds a letter, then succeeds at k = 2 with "go".
    for (size_t k = 1; k <= head; ++k) {
        // A longer prefix would contain this character too, so the search ends and the default
        // NonLetterInFirstThree stands, as it does for an empty headword.
        if (!IsAsciiLetter(headword[k - 1])) break;
        const auto rest = headword.substr(k, head - k);
        // An empty rest passes, so three leading letters succeed at k = 3 at the latest.
        if (std::all_of(rest.begin(), rest.end(), HasCodeZero)) {
            found.reach = Reach::Reachable;
            for (size_t i = 0; i < k; ++i) found.typed.push_back(Lower(headword[i]));
            return found;
        }
    }
    return found;
}

std::u16string ShownHeadword(std::u16string_view headword, std::u16string_view typed) {
    const size_t head = std::min<size_t>(3, headword.size());
    std::u16string shown(typed.substr(0, head));
    // "go" for "go-ahead" becomes "go ", and the row reads "go ahead".
    shown.resize(head, u' ');
    shown += headword.substr(head);
    return shown;
}

}  // namespace lexivane::import
