// CRC-15 one byte at a time through a table built at compile time.
#include "RecordCheck.h"

#include <array>

namespace lexivane {
namespace {

constexpr uint16_t Polynomial = 0x4599;

// The CRC register after shifting in the top byte `index` of a zero
// register, for each byte value.
constexpr std::array<uint16_t, 256> Table = [] {
    std::array<uint16_t, 256> table{};
    for (uint32_t index = 0; index < table.size(); ++index) {
        uint32_t crc = index << 7;  // the byte's top bit at bit 14
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x4000) ? ((crc << 1) ^ Polynomial) : (crc << 1);
        }
        table[index] = static_cast<uint16_t>(crc & RecordCheckMask);
    }
    return table;
}();

}  // namespace

void RecordCheck::Add(uint8_t byte) {
    const auto top = static_cast<uint8_t>((Crc >> 7) ^ byte);
    Crc = static_cast<uint16_t>(((Crc << 8) ^ Table[top]) & RecordCheckMask);
}

}  // namespace lexivane
