// The bucket hash: the letter codes of a word's first three characters.
#pragma once

#include <cstdint>
#include <string_view>

namespace lexivane {

// "A".."Z" and "a".."z" give 2..27, the backslash 1, anything else 0.
uint8_t LetterCode(char16_t c);

// c1*784 + c2*28 + c3 over the first three characters; absent characters
// count 0. Always below BucketCount.
uint32_t BucketHash(std::u16string_view word);

}  // namespace lexivane
