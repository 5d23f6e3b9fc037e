// Decoding of packed entry text. The words of a text are read in one piece
// where the stream can deliver it, one at a time otherwise. The loop ends because every word
// appends at least one character while Target grows by at most one per comma or semicolon (two
// characters) and never past 255.
#include "PackedText.h"

#include <limits>

#include "Errors.h"
#include "Format.h"
#include "ScrambledRead.h"

namespace lexivane {
namespace {

constexpr int64_t MaxReadPosition = std::numeric_limits<int32_t>::max();

// A word is read only while the text is shorter than its target (at most
// 255) and adds at most six characters (two three-letter fragments).
constexpr size_t MaxDecodedLength = MaxTextLength - 1 + 6;

// One text being decoded, in a fixed array: no allocation and no capacity
// check for each character.
class TTextDecoder {
  public:
    explicit TTextDecoder(uint8_t target) : Target(target) {}

    bool NeedsWord() const { return Size < Target; }
    // Characters still missing; no text needs more words than this.
    size_t Missing() const { return Target - Size; }
    uint8_t FinalTarget() const { return Target; }
    void CopyTo(std::u16string& text) const { text.assign(Chars, Size); }

    void AppendWord(uint16_t word) {
        if ((word & PackedWordFlag) == 0) {
            AppendCode(word & 0x1F);
            AppendCode((word >> 5) & 0x1F);
            AppendCode((word >> 10) & 0x1F);
            return;
        }
        const uint8_t low = word & 0xFF;
        const uint8_t high = (word >> 8) & 0x7F;
        if (low >= FragmentTable.size()) {
            AppendCode(low);
        } else {
            AppendFragment(low);
        }
        if (high >= FragmentTable.size()) {
            AppendCode(high);
        } else if (high != 0) {
            AppendFragment(high);
        }
    }

  private:
    // A comma or semicolon also raises the target, since its following
    // space is not counted in the declared length.
    void AppendCode(uint8_t code) {
        switch (code) {
            case FullStopCode:
                Chars[Size++] = u'.';
                return;
            case CommaCode:
            case SemicolonCode:
                if (Target == MaxTextLength) throw OverflowError();
                ++Target;
                Chars[Size++] = static_cast<char16_t>(code);
                Chars[Size++] = u' ';
                return;
            default:
                Chars[Size++] = static_cast<char16_t>(code);
        }
    }

    void AppendFragment(uint8_t index) {
        for (char16_t c : FragmentTable[index]) Chars[Size++] = c;
    }

    char16_t Chars[MaxDecodedLength];
    size_t Size = 0;
    uint8_t Target;
};

// Reads the rest of a text's words in one piece and decodes them. No text
// needs more words than it lacks characters, since every word adds at least
// one character more than it raises the target. Returns false, with the
// stream back where it was, when a word of the piece would start past the
// largest readable position or the stream ends inside the piece: the
// caller then reads word by word, which gives those cases their meaning.
bool DecodeWordsInOnePiece(TStream& defs, TTextDecoder& decoder) {
    const int64_t start = defs.Position();
    const size_t size = 2 * decoder.Missing();
    if (start + static_cast<int64_t>(size) - 2 > MaxReadPosition) return false;
    uint8_t bytes[2 * MaxTextLength];
    if (!ScrambledRead(defs, bytes, size)) {
        defs.Seek(start);
        return false;
    }
    size_t used = 0;
    while (decoder.NeedsWord() && used + 2 <= size) {
        decoder.AppendWord(static_cast<uint16_t>(bytes[used] | (bytes[used + 1] << 8)));
        used += 2;
    }
    defs.Seek(start + static_cast<int64_t>(used));
    return true;
}

// Decodes one packed text into `text`, reusing its memory.
void DecodeInto(TStream& defs, std::u16string& text, uint8_t& target) {
    TTextDecoder decoder(ReadUInt8(defs));
    if (decoder.NeedsWord()) DecodeWordsInOnePiece(defs, decoder);
    while (decoder.NeedsWord()) decoder.AppendWord(ReadUInt16(defs));
    decoder.CopyTo(text);
    target = decoder.FinalTarget();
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
