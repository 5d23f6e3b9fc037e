// Windows-1252, the 8-bit code page of the stored headword suffixes, on
// every platform. Its five unassigned bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control characters of the same value, so every byte has
// exactly one character and the mapping round-trips.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexivane {

char16_t Cp1252ToUtf16(uint8_t byte);

// The byte for a character, or nothing when the code page lacks it.
std::optional<uint8_t> Utf16ToCp1252(char16_t c);

std::u16string Cp1252ToUtf16(std::string_view bytes);

// Characters the code page lacks become '?', as the system conversion does.
std::string Utf16ToCp1252(std::u16string_view text);

}  // namespace lexivane
