// Decoding of packed entry text. The loop ends because every word appends
// at least one character while Target grows by at most one per comma or
// semicolon (two characters) and never past 255.
#include "PackedText.h"

#include "Errors.h"
#include "Format.h"
#include "ScrambledRead.h"

namespace lexivane {
namespace {

// Appends the text of one code; a comma or semicolon also raises target,
// since its following space is not counted in the declared length.
void AppendCode(uint8_t code, std::u16string& text, uint8_t& target) {
    switch (code) {
        case FullStopCode:
            text.push_back(u'.');
            return;
        case CommaCode:
        case SemicolonCode:
            if (target == MaxTextLength) throw OverflowError();
            ++target;
            text.push_back(static_cast<char16_t>(code));
            text.push_back(u' ');
            return;
        default:
            text.push_back(static_cast<char16_t>(code));
    }
}

void AppendWord(uint16_t word, std::u16string& text, uint8_t& target) {
    if ((word & PackedWordFlag) == 0) {
        AppendCode(word & 0x1F, text, target);
        AppendCode((word >> 5) & 0x1F, text, target);
        AppendCode((word >> 10) & 0x1F, text, target);
        return;
    }
    const uint8_t low = word & 0xFF;
    const uint8_t high = (word >> 8) & 0x7F;
    if (low >= FragmentTable.size()) {
        AppendCode(low, text, target);
    } else {
        text.append(FragmentTable[low]);
    }
    if (high >= FragmentTable.size()) {
        AppendCode(high, text, target);
    } else if (high != 0) {
        text.append(FragmentTable[high]);
    }
}

}  // namespace

DecodedText DecodeText(TStream& defs) {
    DecodedText decoded;
    decoded.target = ReadUInt8(defs);
    while (decoded.text.size() < decoded.target) {
        AppendWord(ReadUInt16(defs), decoded.text, decoded.target);
    }
    return decoded;
}

std::u16string ReadEntry(TStream& defs) {
    uint8_t head[RecordHeadSize] = {};
    ScrambledRead(defs, head, RecordHeadSize);
    DecodeText(defs);
    DecodedText translation = DecodeText(defs);
    if (translation.text.size() > translation.target) translation.text.resize(translation.target);
    return std::move(translation.text);
}

}  // namespace lexivane
