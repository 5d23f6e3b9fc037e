// Folding the first three characters the way the bucket hash does.
#include "SearchKey.h"

#include "AsciiCase.h"
#include "BucketHash.h"
#include "Format.h"

namespace lexivane::bench {
namespace {

char16_t Folded(char16_t c) { return LetterCode(c) == 0 ? u' ' : AsciiLower(c); }

}  // namespace

std::u16string SearchKey(std::u16string_view headword) {
    std::u16string key(headword);
    if (key.size() < BucketPrefixLength) key.resize(BucketPrefixLength, u' ');
    for (size_t i = 0; i < BucketPrefixLength; ++i) key[i] = Folded(key[i]);
    return key;
}

std::u16string QueryPrefix(std::u16string_view word) {
    std::u16string prefix(word);
    if (prefix.size() < BucketPrefixLength) prefix.resize(BucketPrefixLength, u' ');
    return prefix;
}

}  // namespace lexivane::bench
