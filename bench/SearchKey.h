// How the window's word search sees a headword, as a plain string key, so
// that the baselines can find the same rows with one ordered range.
//
// The search for a typed word compares the first three characters through
// the bucket hash (letters without case, every character that is not a
// letter or a backslash as one and the same code) and the rest exactly. A
// key is the headword with its first three characters folded that way
// (letters lower-cased, the others a space, missing ones a space too); the
// rows of a typed word are then the keys that begin with its query prefix:
// the lower-cased word padded with spaces to three characters.
#pragma once

#include <string>
#include <string_view>

namespace lexivane::bench {

std::u16string SearchKey(std::u16string_view headword);

// The prefix that the keys of the typed word's rows begin with; the word
// is expected as the window passes it (letters, lower case).
std::u16string QueryPrefix(std::u16string_view word);

}  // namespace lexivane::bench
