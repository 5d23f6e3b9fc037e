// Decoding of packed entry text. The words of a text are read in one piece
// where the stream can deliver it, one at a time otherwise. The loop ends because every word appends
// at least one character while Target grows by at most one per comma or
// semicolon (two characters) and never past 255.
#include "PackedText.h"

#include <limits>

#include "Errors.h"
#include "Format.h"
#include "ScrambledRead.h"

namespace lexivane {
namespace {

constexpr int64_t MaxReadPosition = std::numeric_limits<int32_t>::max();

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

// Reads the rest of a text's words in one piece and decodes them. No text
// needs more words than it lacks characters, since every word adds at least
// one character more than it raises the target. Returns false, with the
// stream back where it was, when a word of the piece would start past the
// largest readable position or the stream ends inside the piece: the
// caller then reads word by word, which gives those cases their meaning.
bool AppendWordsInOnePiece(TStream& defs, std::u16string& text, uint8_t& target) {
    const int64_t start = defs.Position();
    const size_t size = 2 * (target - text.size());
    if (start + static_cast<int64_t>(size) - 2 > MaxReadPosition) return false;
    uint8_t bytes[2 * MaxTextLength];
    if (!ScrambledRead(defs, bytes, size)) {
        defs.Seek(start);
        return false;
    }
    size_t used = 0;
    while (text.size() < target && used + 2 <= size) {
        AppendWord(static_cast<uint16_t>(bytes[used] | (bytes[used + 1] << 8)), text, target);
        used += 2;
    }
    defs.Seek(start + static_cast<int64_t>(used));
    return true;
}

// Decodes one packed text into `text`, reusing its memory.
void DecodeInto(TStream& defs, std::u16string& text, uint8_t& target) {
    text.clear();
    target = ReadUInt8(defs);
    text.reserve(target);
    if (text.size() < target) AppendWordsInOnePiece(defs, text, target);
    while (text.size() < target) AppendWord(ReadUInt16(defs), text, target);
}

}  // namespace

DecodedText DecodeText(TStream& defs) {
    DecodedText decoded;
    DecodeInto(defs, decoded.text, decoded.target);
    return decoded;
}

void ReadEntry(TStream& defs, std::u16string& translation) {
    uint8_t head[RecordHeadSize] = {};
    ScrambledRead(defs, head, RecordHeadSize);
    uint8_t target = 0;
    DecodeInto(defs, translation, target);  // the first text, not used
    DecodeInto(defs, translation, target);
    if (translation.size() > target) translation.resize(target);
}

std::u16string ReadEntry(TStream& defs) {
    std::u16string translation;
    ReadEntry(defs, translation);
    return translation;
}

}  // namespace lexivane
