// See Utf8.h.
#include "Utf8.h"

#include <cstdint>

namespace lexivane {
namespace {

// Decodes the sequence at bytes[pos]; returns the code point and advances
// pos, or returns nothing and leaves pos alone.
std::optional<char32_t> DecodeOne(std::string_view bytes, size_t& pos) {
    // The caller guarantees pos < bytes.size(); only the bytes after the lead are checked here.
    const auto lead = static_cast<uint8_t>(bytes[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t extra = 0;
    char32_t value = 0;
    // The smallest value that needs a sequence of this length. It exposes overlong forms: C0 AF
    // decodes to 0x2F, below 0x80, and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, value = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte (80 to BF) cannot lead a sequence, nor can F8 to FF.
        return std::nullopt;
    }
    // pos + extra is the index of the last byte needed. A two-byte lead at index 4 of 5 bytes
    // needs index 5, so it is cut off.
    if (pos + extra >= bytes.size()) return std::nullopt;
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<uint8_t>(bytes[pos + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    // pos moves only here, once the whole sequence has passed, so a caller can resume at the
    // failed lead byte.
    pos += extra + 1;
    return value;
}

// Calls sink with each code point of `bytes`, U+FFFD for each byte that
// starts no valid sequence.
template <typename Sink>
void DecodeLeniently(std::string_view bytes, Sink sink) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        if (const std::optional<char32_t> c = DecodeOne(bytes, pos)) {
            sink(*c);
        } else {
            sink(ReplacementCharacter);
            // DecodeOne left pos alone, so without this step the loop would never end. Skipping
            // just one byte keeps valid text after a broken sequence: E2 82 41 gives two U+FFFD
            // and then "A".
            ++pos;
        }
    }
}

// The lead byte carries the length mark and the top bits, and each byte after it six more: 0x20AC
// becomes E2 82 AC.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view bytes) {
    std::u32string text;
    // Each code point takes at least one byte, so the byte count is enough room and the string
    // never grows again.
    text.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        const std::optional<char32_t> c = DecodeOne(bytes, pos);
        // One bad sequence discards everything decoded so far; no partial text is returned.
        if (!c) return std::nullopt;
        text.push_back(*c);
    }
    return text;
}

std::u32string DecodeUtf8Lenient(std::string_view bytes) {
    std::u32string text;
    DecodeLeniently(bytes, [&text](char32_t c) { text.push_back(c); });
    return text;
}

std::u16string Utf16FromUtf8Lenient(std::string_view bytes) {
    std::u16string text;
    // The byte count is enough here too: a four-byte sequence gives two units, and an invalid byte
    // gives one.
    text.reserve(bytes.size());
    DecodeLeniently(bytes, [&text](char32_t c) {
        if (c < 0x10000) {
            text.push_back(static_cast<char16_t>(c));
        } else {
            // The offset above 0x10000 has 20 bits, ten for each half: U+1F600 leaves 0xF600,
            // which gives D83D and DE00.
            text.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    });
    return text;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    // Room for ASCII only; other text makes the string grow.
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(c, out);
    return out;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendUtf8(text, out);
    return out;
}

void AppendUtf8(std::u16string_view text, std::string& out) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A high surrogate counts only with a low one right behind it. The bounds test comes
        // first, so a high surrogate at the end of the text falls through to the replacement.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Puts the halves together again: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00), out);
            // The low half is used up; without this step it would come out again as U+FFFD.
            ++i;
        } else if (high || low) {
            AppendUtf8(ReplacementCharacter, out);
        } else {
            AppendUtf8(unit, out);
        }
    }
}

std::u16string ToUtf16(std::u32string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Positions stay aligned with the input, since no code point becomes a pair.
        out.push_back(static_cast<char16_t>(c < 0x10000 ? c : ReplacementCharacter));
    }
    return out;
}

}  // namespace lexivane
