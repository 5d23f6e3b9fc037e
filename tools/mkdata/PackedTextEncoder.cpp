// The packed-text encoder: a shortest-path search over text positions.
//
// Reader behaviour it relies on: words are read while the decoded length is
// below Target, and each comma or semicolon code raises Target by one. With
// Target = length - C (C the number of such codes), every word up to the
// last is read as long as the words before the last decode to fewer than
// length - c characters, c being the comma codes in the last word. The last
// word therefore has to cover at least c + 1 characters of the text; every
// earlier word adds at least one net character, so they are all read too.
// Words may only decode past the end of the text in the last word.
#include "PackedTextEncoder.h"

#include <array>
#include <limits>

#include "PackedText.h"

namespace lexivane::tools {
namespace {

constexpr uint8_t SpaceCode = 32;

// One half of a bit-15 word, or one 5-bit word: the code it stores and the
// text positions it covers.
struct Item {
    uint16_t code = 0;
    size_t end = 0;        // text position after the item (at most n)
    uint8_t commas = 0;    // comma or semicolon codes in it
    uint8_t replaced = 0;  // control characters it turns into spaces
    bool pastEnd = false;  // decodes beyond the end of the text
};

struct Cost {
    size_t replaced = std::numeric_limits<size_t>::max();
    size_t words = 0;
    bool operator<(const Cost& o) const {
        return replaced != o.replaced ? replaced < o.replaced : words < o.words;
    }
};

struct Step {
    uint16_t word = 0;
    size_t end = 0;
    size_t replaced = 0;
};

bool IsControl(char16_t c) { return c < 32; }

// Fragment indexes by their first character, so that a position is only
// tested against the few fragments that can start there.
class FragmentsByFirstChar {
  public:
    FragmentsByFirstChar() {
        for (uint16_t k = 0; k < FragmentTable.size(); ++k)
            ByChar[FragmentTable[k][0]].push_back(k);
    }
    const std::vector<uint16_t>& StartingWith(char16_t c) const {
        static const std::vector<uint16_t> none;
        return c < ByChar.size() ? ByChar[c] : none;
    }

  private:
    std::array<std::vector<uint16_t>, 128> ByChar;
};

// The items that can start at one position: a character or separator code
// and the fragments beginning there (at most ten share a first letter).
class ItemList {
  public:
    void clear() { Count = 0; }
    void push_back(const Item& item) { Items[Count++] = item; }
    const Item* begin() const { return Items.data(); }
    const Item* end() const { return Items.data() + Count; }

  private:
    std::array<Item, 12> Items;
    size_t Count = 0;
};

// Items for one half of a bit-15 word at position p. The low half takes
// byte codes up to 255 and fragments 0..31; the high half byte codes up to
// 127 and fragments 1..31.
void HalfItems(std::u16string_view text, size_t p, bool high, ItemList& items) {
    static const FragmentsByFirstChar fragments;
    items.clear();
    const size_t n = text.size();
    const char16_t c = text[p];
    const uint16_t maxCode = high ? 127 : 255;
    if (c == u',' || c == u';') {
        const uint16_t code = c == u',' ? CommaCode : SemicolonCode;
        if (p + 1 == n)
            items.push_back({code, n, 1, 0, true});
        else if (text[p + 1] == u' ')
            items.push_back({code, p + 2, 1, 0, false});
    } else if (IsControl(c)) {
        items.push_back({SpaceCode, p + 1, 0, 1, false});
    } else if (c <= maxCode) {
        items.push_back({c, p + 1, 0, 0, false});
    }
    const std::u16string_view rest = text.substr(p);
    for (uint16_t k : fragments.StartingWith(c)) {
        if (high && k == 0) continue;
        const std::u16string_view fragment = FragmentTable[k];
        if (rest.starts_with(fragment)) {
            items.push_back({k, p + fragment.size(), 0, 0, false});
        } else if (rest.size() < fragment.size() && fragment.starts_with(rest)) {
            items.push_back({k, n, 0, 0, true});
        }
    }
}

// Items of both halves for every position, computed once per text into
// buffers that are reused from text to text.
struct PositionItems {
    void Fill(std::u16string_view text) {
        if (Low.size() < text.size()) Low.resize(text.size()), High.resize(text.size());
        for (size_t p = 0; p < text.size(); ++p) {
            HalfItems(text, p, false, Low[p]);
            HalfItems(text, p, true, High[p]);
        }
    }
    std::vector<ItemList> Low;
    std::vector<ItemList> High;
};

// The three-code form at p, when the characters from p (up to three, or to
// the end of the text) are all control characters or full stops.
bool TripleItem(std::u16string_view text, size_t p, Item& item) {
    uint16_t word = 0;
    size_t k = 0;
    for (; k < 3 && p + k < text.size(); ++k) {
        const char16_t c = text[p + k];
        uint16_t code = 0;
        if (c == u'.')
            code = FullStopCode;
        else if (c < FullStopCode)
            code = c;
        else
            return false;
        word |= static_cast<uint16_t>(code << (5 * k));
    }
    item = {word, p + k, 0, 0, k < 3};
    return true;
}

class Search {
  public:
    explicit Search(std::u16string_view text)
        : Text(text), N(text.size()), Best(N + 1), Choice(N + 1) {
        Best[N] = {0, 0};
    }

    // Fills Best from the end of the text back to its start.
    void Run() {
        thread_local PositionItems items;
        items.Fill(Text);
        for (size_t i = N; i-- > 0;) {
            Item triple;
            if (TripleItem(Text, i, triple)) Consider(i, triple.code, triple.end, 0, 0);
            for (const Item& low : items.Low[i]) {
                const uint16_t alone = PackedWordFlag | low.code;
                Consider(i, alone, low.end, low.commas, low.replaced);
                if (low.pastEnd || low.end >= N) continue;
                for (const Item& high : items.High[low.end]) {
                    const uint16_t word =
                        PackedWordFlag | static_cast<uint16_t>(high.code << 8) | low.code;
                    Consider(i, word, high.end, low.commas + high.commas,
                             low.replaced + high.replaced);
                }
            }
        }
    }

    bool Found() const { return Best[0].replaced != std::numeric_limits<size_t>::max(); }

    PackedTextEncoding Result() const {
        PackedTextEncoding result;
        result.text = std::u16string(Text);
        std::vector<uint16_t> words;
        size_t commas = 0;
        for (size_t i = 0; i < N; i = Choice[i].end) {
            words.push_back(Choice[i].word);
            commas += CountCommaCodes(Choice[i].word);
            result.replacedControls += Choice[i].replaced;
        }
        ReplaceUnpackedControls(result);
        result.bytes.push_back(static_cast<uint8_t>(N - commas));
        for (uint16_t w : words) {
            result.bytes.push_back(static_cast<uint8_t>(w & 0xFF));
            result.bytes.push_back(static_cast<uint8_t>(w >> 8));
        }
        return result;
    }

  private:
    void Consider(size_t i, uint16_t word, size_t end, size_t commas, size_t replaced) {
        if (end == N && N - i < commas + 1) return;  // the reader would stop before it
        const Cost& rest = Best[end];
        if (rest.replaced == std::numeric_limits<size_t>::max()) return;
        const Cost cost{rest.replaced + replaced, rest.words + 1};
        if (cost < Best[i]) {
            Best[i] = cost;
            Choice[i] = {word, end, replaced};
        }
    }

    static size_t CountCommaCodes(uint16_t word) {
        if ((word & PackedWordFlag) == 0) return 0;
        const uint8_t low = word & 0xFF;
        const uint8_t high = (word >> 8) & 0x7F;
        return (low == CommaCode || low == SemicolonCode) +
               (high == CommaCode || high == SemicolonCode);
    }

    // The decoded text shows a space wherever a bit-15 word took a control
    // character as a space.
    void ReplaceUnpackedControls(PackedTextEncoding& result) const {
        for (size_t i = 0; i < N; i = Choice[i].end) {
            if (Choice[i].replaced == 0) continue;
            for (size_t p = i; p < Choice[i].end; ++p) {
                if (IsControl(result.text[p])) result.text[p] = u' ';
            }
        }
    }

    std::u16string_view Text;
    size_t N;
    std::vector<Cost> Best;
    std::vector<Step> Choice;
};

}  // namespace

PackedTextEncoding EncodePackedText(std::u16string_view text) {
    Search search(text);
    search.Run();
    if (search.Found()) return search.Result();
    // Only a text that is a lone "," or ";" has no encoding: its code
    // needs a second character to be read. Keep the space it brings.
    std::u16string spaced(text);
    spaced.push_back(u' ');
    Search again(spaced);
    again.Run();
    PackedTextEncoding result = again.Result();
    result.text = spaced;
    return result;
}

}  // namespace lexivane::tools
