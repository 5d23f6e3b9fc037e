#include "Scramble.h"

#include "Format.h"

namespace lexivane {

void Scramble(uint8_t* bytes, size_t count, uint32_t position) {
    for (size_t k = 0; k < count; ++k) {
        const uint32_t q = position + static_cast<uint32_t>(k);
        const uint8_t key = (q & 1) ? OddKey : EvenKey;
        bytes[k] ^= static_cast<uint8_t>(q & 0xFF) ^ key;
    }
}

}  // namespace lexivane
