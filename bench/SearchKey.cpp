// Folding the first three characters the way the bucket hash does.
#include "SearchKey.h"

#include "AsciiCase.h"
#include "BucketHash.h"

namespace lexivane::bench {
namespace {

constexpr size_t HashedLength = 3;

char16_t Folded(char16_t c) { return LetterCode(c) == 0 ? u' ' : AsciiLower(c); }

}  // namespace

std::u16string SearchKey(std::u16string_view headword) {
    std::u16string key(headword);
    if (key.size() < HashedLength) key.resize(HashedLength, u' ');
    for (size_t i = 0; i < HashedLength; ++i) key[i] = Folded(key[i]);
    return key;
}

std::u16string QueryPrefix(std::u16string_view word) {
    std::u16string prefix(word);
    if (prefix.size() < HashedLength) prefix.resize(HashedLength, u' ');
    return prefix;
}

}  // namespace lexivane::bench
