// Little-endian appends to a growing byte buffer, the one way the writers
// lay out integers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lexivane::tools {

// Appends integers to a byte vector lowest byte first, using shifts so that the host's byte order
// does not matter, and overwrites a value already written.
inline void PutUInt8(std::vector<uint8_t>& out, uint8_t value) { out.push_back(value); }

inline void PutUInt16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void PutUInt32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void SetUInt32(std::vector<uint8_t>& out, size_t position, uint32_t value) {
    // All four bytes must already exist, as the index is not checked; 0x01020304 is stored as 04
    // 03 02 01.
    for (size_t k = 0; k < 4; ++k) out[position + k] = static_cast<uint8_t>(value >> (8 * k));
}

inline void PutBytes(std::vector<uint8_t>& out, std::span<const uint8_t> bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace lexivane::tools
