// The framing of fuzzer inputs: short inputs give short pieces, never an
// error, so every byte string is a valid input.
#include "FuzzInput.h"

#include <algorithm>

namespace lexivane::fuzz {

uint8_t FuzzInput::TakeUInt8() {
    const std::span<const uint8_t> bytes = TakeBytes(1);
    return bytes.empty() ? 0 : bytes[0];
}

uint32_t FuzzInput::TakeUInt32() {
    uint32_t value = 0;
    const std::span<const uint8_t> bytes = TakeBytes(4);
    // Low byte first; bytes the input lacks stay zero, so 34 12 alone reads as 0x1234.
    for (size_t k = 0; k < bytes.size(); ++k) value |= uint32_t{bytes[k]} << (8 * k);
    return value;
}

std::u16string FuzzInput::TakeUtf16(size_t count) {
    const std::span<const uint8_t> bytes = TakeBytes(2 * count);
    std::u16string text;
    // An odd last byte is consumed but makes no unit: five bytes give two.
    for (size_t k = 0; k + 1 < bytes.size(); k += 2) {
        text.push_back(static_cast<char16_t>(bytes[k] | (bytes[k + 1] << 8)));
    }
    return text;
}

std::span<const uint8_t> FuzzInput::TakeBytes(size_t count) {
    // The other takes end up here. The clamp matters because first() past the end of a span is
    // undefined.
    const std::span<const uint8_t> taken = Rest.first(std::min(count, Rest.size()));
    Rest = Rest.subspan(taken.size());
    return taken;
}

std::span<const uint8_t> FuzzInput::TakeRest() { return TakeBytes(Rest.size()); }

// The pieces must be taken in framing order. The word is a copy, but both spans point into data,
// which must outlive them.
LookupInput SplitLookupInput(std::span<const uint8_t> data) {
    FuzzInput input(data);
    LookupInput pieces;
    pieces.word = input.TakeUtf16(input.TakeUInt8());
    pieces.indexImage = input.TakeBytes(input.TakeUInt32());
    pieces.definitions = input.TakeRest();
    return pieces;
}

std::vector<uint8_t> JoinLookupInput(std::u16string_view word, std::span<const uint8_t> indexImage,
                                     std::span<const uint8_t> definitions) {
    std::vector<uint8_t> data;
    // The count has to fit its one byte, so a 300-unit word is cut to 255 and the pieces after it
    // still line up.
    const size_t length = std::min<size_t>(word.size(), 255);
    data.push_back(static_cast<uint8_t>(length));
    for (size_t k = 0; k < length; ++k) {
        data.push_back(static_cast<uint8_t>(word[k] & 0xFF));
        data.push_back(static_cast<uint8_t>(word[k] >> 8));
    }
    const auto size = static_cast<uint32_t>(indexImage.size());
    for (int k = 0; k < 4; ++k) data.push_back(static_cast<uint8_t>(size >> (8 * k)));
    data.insert(data.end(), indexImage.begin(), indexImage.end());
    // The definitions need no length: coming last, they are whatever TakeRest finds.
    data.insert(data.end(), definitions.begin(), definitions.end());
    return data;
}

}  // namespace lexivane::fuzz
