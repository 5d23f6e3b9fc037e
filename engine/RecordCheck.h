// The check an entry record carries of its translation, so that a changed
// byte in a definitions file gives the right text or a damaged entry,
// never bytes the compiler did not write.
//
// The record's first text, which the lookup reads past, holds it: Target
// RecordCheckTarget and one word with bit 15 clear whose 15 bits are the
// CRC-15 (polynomial 0x4599) of the translation's packed bytes as read:
// its Target byte and every word the decoding reads. That word decodes to
// three characters, so it is the only word of the first text, and a record
// costs two bytes more than with an empty first text. A CRC of 15 bits
// catches every change confined to 15 consecutive bits of the bytes it
// covers, so every single changed byte of a translation; a changed offset
// that lands elsewhere passes only by chance (about 1 in 2^24).
#pragma once

#include <cstdint>
#include <span>

namespace lexivane {

inline constexpr uint8_t RecordCheckTarget = 1;
inline constexpr uint16_t RecordCheckMask = 0x7FFF;

class RecordCheck {
  public:
    void Add(uint8_t byte);
    void Add(std::span<const uint8_t> bytes) {
        for (uint8_t byte : bytes) Add(byte);
    }
    // The 15 bits, as the check word holds them.
    uint16_t Value() const { return Crc; }

  private:
    uint16_t Crc = 0;
};

}  // namespace lexivane
