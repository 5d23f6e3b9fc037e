// Writes the index image of an IndexLayout, scrambled and ready to link.
//
// Choices the layout leaves to the producer:
//  - positions 0..19 hold the signature "Lexivane index 1" padded with
//    zeros (the reader never looks at them);
//  - the directory value of a hash with no headwords is 0; it is never read,
//    since every definitions file leaves such a bucket out;
//  - bucket records follow the directory in hash order; each has a count
//    for every length from MinLen to MaxLen (0 for missing lengths), then
//    the suffixes in entry-number order, in Windows-1252.
#pragma once

#include <cstdint>
#include <vector>

#include "IndexLayout.h"

namespace lexivane::tools {

std::vector<uint8_t> WriteIndexImage(const IndexLayout& layout);

}  // namespace lexivane::tools
