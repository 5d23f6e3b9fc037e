// Decoding of packed entry text. A text is decoded where its bytes lie when
// the stream keeps them in memory; otherwise its words are read in one piece
// where the stream can deliver it, one at a time after that. The loop ends because every word
// appends at least one character while Target grows by at most one per comma or semicolon (two
// characters) and never past 255.
#include "PackedText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <type_traits>

#include "Errors.h"
#include "Format.h"
#include "RecordCheck.h"
#include "Scramble.h"
#include "ScrambledRead.h"

namespace lexivane {
namespace {

constexpr int64_t MaxReadPosition = std::numeric_limits<int32_t>::max();

// A word is read only while the text is shorter than its target (at most
// 255) and adds at most six characters (two three-letter fragments).
constexpr size_t MaxDecodedLength = MaxTextLength - 1 + 6;

// No text needs more words than its target has characters (every word adds
// at least one character more than it raises the target), so no text takes
// more bytes than this, and no record more than its head and two texts.
constexpr size_t MaxTextBytes = 1 + 2 * MaxTextLength;
constexpr size_t MaxRecordBytes = RecordHeadSize + 2 * MaxTextBytes;

// What one code of a word appends: up to three characters, and whether it
// raises the target. Tables of them, built once from the rules in
// PackedText.h, turn a word into two table look-ups.
struct Piece {
    std::array<char16_t, 3> chars{};
    uint8_t size = 0;
    bool raisesTarget = false;
};

// CodeText of a code of 32 or more (or of a 5-bit code).
constexpr Piece CodePiece(uint8_t code) {
    Piece piece;
    if (code == FullStopCode) {
        piece.chars[0] = u'.';
        piece.size = 1;
    } else if (code == CommaCode || code == SemicolonCode) {
        // Its following space is not counted in the declared length.
        piece.chars = {static_cast<char16_t>(code), u' ', 0};
        piece.size = 2;
        piece.raisesTarget = true;
    } else {
        piece.chars[0] = static_cast<char16_t>(code);
        piece.size = 1;
    }
    return piece;
}

constexpr Piece FragmentPiece(uint8_t index) {
    Piece piece;
    for (char16_t c : FragmentTable[index]) piece.chars[piece.size++] = c;
    return piece;
}

// The low byte of a bit-15 word.
constexpr std::array<Piece, 256> LowPieces = [] {
    std::array<Piece, 256> pieces{};
    for (size_t low = 0; low < pieces.size(); ++low) {
        pieces[low] = low >= FragmentTable.size() ? CodePiece(static_cast<uint8_t>(low))
                                                  : FragmentPiece(static_cast<uint8_t>(low));
    }
    return pieces;
}();

// The high seven bits of a bit-15 word: as the low byte, but 0 is nothing.
constexpr std::array<Piece, 128> HighPieces = [] {
    std::array<Piece, 128> pieces{};
    for (size_t high = 1; high < pieces.size(); ++high) pieces[high] = LowPieces[high];
    return pieces;
}();

// One text being decoded. With KeepText, its characters go into a fixed
// array: no allocation and no capacity check for each character. Without,
// only its length and target are followed: the first text of a record is
// read only to find where the second begins.
template <bool KeepText>
class TTextDecoder {
  public:
    void Start(uint8_t target) {
        Target = target;
        DeclaredTarget = target;
        Size = 0;
        Words = 0;
        FirstWord = 0;
        Check = RecordCheck();
        Check.Add(target);
    }

    bool NeedsWord() const { return Size < Target; }
    // Characters still missing; no text needs more words than this.
    size_t Missing() const { return Target - Size; }
    uint8_t FinalTarget() const { return Target; }
    // The text's bytes as read, for the record check (RecordCheck.h).
    uint16_t BytesCheck() const { return Check.Value(); }
    // Whether this text is a record check that holds for `checked`: its
    // Target RecordCheckTarget and one word, with bit 15 clear, holding
    // the other text's check.
    bool ChecksText(uint16_t checked) const {
        return DeclaredTarget == RecordCheckTarget && Words == 1 &&
               (FirstWord & PackedWordFlag) == 0 && FirstWord == checked;
    }
    // The text, cut to at most `most` characters.
    void CopyTo(std::u16string& text, size_t most = MaxDecodedLength) const requires KeepText {
        text.assign(Chars, std::min(Size, most));
    }

    void AppendWord(uint16_t word) {
        if (Words++ == 0) FirstWord = word;
        Check.Add(static_cast<uint8_t>(word & 0xFF));
        Check.Add(static_cast<uint8_t>(word >> 8));
        if ((word & PackedWordFlag) == 0) {
            AppendFiveBitCode(word & 0x1F);
            AppendFiveBitCode((word >> 5) & 0x1F);
            AppendFiveBitCode((word >> 10) & 0x1F);
            return;
        }
        Append(LowPieces[word & 0xFF]);
        Append(HighPieces[(word >> 8) & 0x7F]);
    }

  private:
    // No five-bit code is a comma or a semicolon.
    void AppendFiveBitCode(uint8_t code) {
        if constexpr (KeepText) Chars[Size] = code == FullStopCode ? u'.' : code;
        ++Size;
    }

    void Append(const Piece& piece) {
        if (piece.raisesTarget) {
            if (Target == MaxTextLength) throw OverflowError();
            ++Target;
        }
        // All three characters, whatever the piece's size: the array has
        // room for them past the longest text.
        if constexpr (KeepText) std::copy_n(piece.chars.data(), 3, Chars + Size);
        Size += piece.size;
    }

    struct NoChars {};
    [[no_unique_address]] std::conditional_t<KeepText, char16_t[MaxDecodedLength + 2], NoChars>
        Chars;
    size_t Size = 0;
    uint8_t Target = 0;
    uint8_t DeclaredTarget = 0;
    size_t Words = 0;
    uint16_t FirstWord = 0;
    RecordCheck Check;
};

// Bytes that lie in memory at a known stream position, taken from the
// front and unscrambled one by one as they are taken.
class InPlaceBytes {
  public:
    InPlaceBytes(std::span<const uint8_t> bytes, int64_t position)
        : Bytes(bytes), Position(static_cast<uint32_t>(position)) {}

    size_t Used() const { return At; }

    bool Skip(size_t count) {
        if (Bytes.size() - At < count) return false;
        At += count;
        return true;
    }
    bool Byte(uint8_t& byte) {
        if (At == Bytes.size()) return false;
        byte = Take();
        return true;
    }
    bool Word(uint16_t& word) {
        if (Bytes.size() - At < 2) return false;
        const uint8_t low = Take();
        word = static_cast<uint16_t>(low | (Take() << 8));
        return true;
    }

  private:
    uint8_t Take() {
        const uint8_t byte = Bytes[At] ^ ScrambleKey(Position + static_cast<uint32_t>(At));
        ++At;
        return byte;
    }

    std::span<const uint8_t> Bytes;
    uint32_t Position;
    size_t At = 0;
};

// Decodes one text from bytes in memory; false when they end first.
template <bool KeepText>
bool DecodeInPlace(InPlaceBytes& bytes, TTextDecoder<KeepText>& decoder) {
    uint8_t target = 0;
    if (!bytes.Byte(target)) return false;
    decoder.Start(target);
    uint16_t word = 0;
    while (decoder.NeedsWord()) {
        if (!bytes.Word(word)) return false;
        decoder.AppendWord(word);
    }
    return true;
}

// Runs `decode` on the bytes the stream keeps in memory from its position
// on, at most `most` of them, and moves the stream past what it used. When
// they run out first (the end of a block or of the stream), or would reach
// past the largest readable position, returns false with the stream where
// it was: the reads through the stream give those cases their meaning.
template <class Decode>
bool DecodeWhereTheyLie(TStream& defs, size_t most, Decode decode) {
    const int64_t start = defs.Position();
    if (start < 0 || start > MaxReadPosition) return false;
    std::span<const uint8_t> held = defs.View(most);
    held = held.first(std::min<uint64_t>(held.size(), MaxReadPosition - start + 1));
    InPlaceBytes bytes(held, start);
    if (!decode(bytes)) return false;
    defs.Seek(start + static_cast<int64_t>(bytes.Used()));
    return true;
}

// Reads the rest of a text's words in one piece and decodes them. No text
// needs more words than it lacks characters, since every word adds at least
// one character more than it raises the target. Returns false, with the
// stream back where it was, when a word of the piece would start past the
// largest readable position or the stream ends inside the piece: the
// caller then reads word by word, which gives those cases their meaning.
template <bool KeepText>
bool DecodeWordsInOnePiece(TStream& defs, TTextDecoder<KeepText>& decoder) {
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

// Decodes one text read through the stream.
template <bool KeepText>
void DecodeThroughStream(TStream& defs, TTextDecoder<KeepText>& decoder) {
    decoder.Start(ReadUInt8(defs));
    if (decoder.NeedsWord()) DecodeWordsInOnePiece(defs, decoder);
    while (decoder.NeedsWord()) decoder.AppendWord(ReadUInt16(defs));
}

template <bool KeepText>
void DecodeOneText(TStream& defs, TTextDecoder<KeepText>& decoder) {
    const bool decoded = DecodeWhereTheyLie(
        defs, MaxTextBytes, [&](InPlaceBytes& bytes) { return DecodeInPlace(bytes, decoder); });
    if (!decoded) DecodeThroughStream(defs, decoder);
}

}  // namespace

DecodedText DecodeText(TStream& defs) {
    TTextDecoder<true> decoder;
    DecodeOneText(defs, decoder);
    DecodedText decoded;
    decoder.CopyTo(decoded.text);
    decoded.target = decoder.FinalTarget();
    return decoded;
}

// A record is decoded where it lies, in one pass over its bytes, whenever
// it lies whole in one block: nearly always.
bool ReadEntry(TStream& defs, std::u16string& translation) {
    TTextDecoder<false> first;  // the record's check
    TTextDecoder<true> second;
    const bool decoded = DecodeWhereTheyLie(defs, MaxRecordBytes, [&](InPlaceBytes& bytes) {
        return bytes.Skip(RecordHeadSize) && DecodeInPlace(bytes, first) &&
               DecodeInPlace(bytes, second);
    });
    if (!decoded) {
        uint8_t head[RecordHeadSize] = {};
        ScrambledRead(defs, head, RecordHeadSize);
        DecodeThroughStream(defs, first);
        DecodeThroughStream(defs, second);
    }
    second.CopyTo(translation, second.FinalTarget());
    return first.ChecksText(second.BytesCheck());
}

std::u16string ReadEntry(TStream& defs) {
    std::u16string translation;
    (void)ReadEntry(defs, translation);
    return translation;
}

}  // namespace lexivane
