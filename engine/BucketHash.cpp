// The letter codes and the bucket hash of BucketHash.h, over the prefix
// length Format.h sets.
#include "BucketHash.h"

#include "Format.h"

namespace lexivane {

uint8_t LetterCode(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<uint8_t>(c - u'A' + 2);
    if (c >= u'a' && c <= u'z') return static_cast<uint8_t>(c - u'a' + 2);
    if (c == u'\\') return 1;
    return 0;
}

uint32_t BucketHash(std::u16string_view word) {
    uint32_t h = 0;
    for (size_t i = 0; i < BucketPrefixLength; ++i) {
        h *= 28;
        if (i < word.size()) h += LetterCode(word[i]);
    }
    return h;
}

}  // namespace lexivane
