// The FNV-1a checksum of SuggestionChecksum.h, over little-endian 64-bit
// words.
#include "SuggestionChecksum.h"

namespace lexivane {
namespace {

constexpr uint64_t FnvPrime = 0x100000001B3;

}  // namespace

void SuggestionChecksum::Add(std::span<const uint8_t> bytes) {
    for (size_t at = 0; at < bytes.size(); at += 8) {
        uint64_t word = 0;
        for (size_t k = 0; k < 8 && at + k < bytes.size(); ++k) {
            word |= uint64_t{bytes[at + k]} << (8 * k);
        }
        Hash = (Hash ^ word) * FnvPrime;
    }
}

}  // namespace lexivane
