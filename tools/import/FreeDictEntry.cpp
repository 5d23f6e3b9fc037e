// Parsing a FreeDict entry into forms and senses.
#include "FreeDictEntry.h"

#include <optional>

#include "AsciiCase.h"
#include "GrammarLabels.h"

namespace lexivane::import {
namespace {

using View = std::u32string_view;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\r'; }

View Trim(View text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::u32string CollapseSpaces(View text) {
    std::u32string out;
    for (char32_t c : Trim(text)) {
        if (IsSpace(c)) {
            if (!out.empty() && out.back() != U' ') out.push_back(U' ');
        } else {
            if (!out.empty() && out.back() == U' ' && (c == U',' || c == U';')) out.pop_back();
            out.push_back(c);
        }
    }
    return out;
}

// Characters only a phonetic transcription uses: IPA letters, stress and
// length marks, combining marks, theta.
bool IsPhonetic(char32_t c) {
    return (c >= 0x0250 && c <= 0x036F) || c == 0x03B8 || c == 0x1D7B || c == 0x1D4A;
}

struct Span {
    size_t begin = 0;
    size_t end = 0;  // one past the closing slash
};

// Finds a "/.../" transcription from `from` on: an opening slash after a
// space (or at the start) and not before one, a closing slash before a
// space, ")", ",", "<" or the end. In sense lines a slash pair also
// separates alternatives ("bei/von jdm."), so there the content must look
// phonetic.
std::optional<Span> FindPronunciation(View text, size_t from, bool requirePhonetic) {
    for (size_t i = from; i < text.size(); ++i) {
        const bool opens = text[i] == U'/' && (i == 0 || IsSpace(text[i - 1])) &&
                           i + 1 < text.size() && !IsSpace(text[i + 1]) && text[i + 1] != U'/';
        if (!opens) continue;
        size_t close = i + 1;
        bool phonetic = false;
        for (; close < text.size() && text[close] != U'/'; ++close) {
            phonetic = phonetic || IsPhonetic(text[close]);
        }
        // One left open runs to the end of the line, if it is phonetic.
        if (close == text.size()) return phonetic ? std::optional(Span{i, close}) : std::nullopt;
        const char32_t after = close + 1 < text.size() ? text[close + 1] : U' ';
        const bool closes = IsSpace(after) || after == U')' || after == U',' || after == U'<';
        if (closes && (phonetic || !requirePhonetic)) return Span{i, close + 1};
    }
    return std::nullopt;
}

std::u32string RemovePronunciations(View text, bool requirePhonetic) {
    std::u32string out;
    size_t at = 0;
    while (auto span = FindPronunciation(text, at, requirePhonetic)) {
        out += text.substr(at, span->begin - at);
        at = span->end;
    }
    out += text.substr(at);
    return out;
}

// Splits at commas outside brackets of any kind.
std::vector<View> SplitTopLevel(View text, char32_t separator) {
    std::vector<View> parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'(' || c == U'[' || c == U'{' || c == U'<') ++depth;
        if ((c == U')' || c == U']' || c == U'}' || c == U'>') && depth > 0) --depth;
        if (c == separator && depth == 0) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

void AppendLabel(std::u32string& labels, View label) {
    if (!labels.empty()) labels += U' ';
    labels += label;
}

// One translation alternative: square-bracket labels and angle-bracket
// tags come out of the text; braces of cross-reference markup vanish.
Item ParseItem(View raw) {
    Item item;
    std::u32string text;
    // Once a closing bracket is not found, none is for any later opening
    // one: searching again for each would take time with the square of
    // their number.
    bool unclosedSquare = false;
    bool unclosedAngle = false;
    size_t i = 0;
    while (i < raw.size()) {
        const char32_t c = raw[i];
        bool* unclosed = c == U'[' ? &unclosedSquare : c == U'<' ? &unclosedAngle : nullptr;
        size_t end = View::npos;
        if (unclosed && !*unclosed) {
            end = raw.find(c == U'[' ? U']' : U'>', i + 1);
            *unclosed = end == View::npos;
        }
        if (end != View::npos) {
            const View inner = raw.substr(i + 1, end - i - 1);
            if (c == U'<') {
                const std::u32string label = TranslationGrammarLabel(inner);
                if (!label.empty() && item.grammar.empty()) item.grammar = label;
            } else {
                const std::u32string label = CollapseSpaces(raw.substr(i, end - i + 1));
                AppendLabel(Trim(text).empty() ? item.labelsBefore : item.labelsAfter, label);
            }
            text += U' ';
            i = end + 1;
            continue;
        }
        if (c != U'{' && c != U'}') text.push_back(c);
        ++i;
    }
    item.text = CollapseSpaces(text);
    return item;
}

// "1. " and the like at the start of a numbered sense.
View StripSenseNumber(View line) {
    size_t i = 0;
    while (i < line.size() && line[i] >= U'0' && line[i] <= U'9') ++i;
    if (i > 0 && i + 1 < line.size() && line[i] == U'.' && line[i + 1] == U' ') {
        return Trim(line.substr(i + 2));
    }
    return line;
}

// Whether a note is kept as its sense's label ("wrong" for "believe":
// "wähnen"): a word or two of letters. A longer note explains at length,
// and one with a short word or a stand-in ("of/from sb.", "in") says what
// the word goes with; neither is kept.
bool KeptAsLabel(View note) {
    constexpr size_t ShortestWord = 4;
    size_t words = 0, letters = 0;
    for (char32_t c : note) {
        if (c == U' ') {
            if (letters < ShortestWord) return false;
            ++words;
            letters = 0;
        } else if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0) {
            ++letters;
        } else {
            return false;
        }
    }
    return letters >= ShortestWord && words < 2;
}

bool StartsWithWord(View text, View word) { return text.substr(0, word.size()) == word; }

// The labels FreeDict's TEI conversion writes before cross-references and
// notes, with their colon.
constexpr View FreeDictReferenceLabels[] = {U"see:",     U"See also:", U"Synonym:", U"Synonyms:",
                                            U"Antonym:", U"Antonyms:", U"Note:"};

// Cross-references and notes: a label and its colon ("see:", "Synonyms:").
bool IsReferenceLine(View text) {
    for (View label : FreeDictReferenceLabels) {
        if (StartsWithWord(text, label)) return true;
    }
    return false;
}

// Sense lines start in the first or second column; deeper lines are notes,
// examples and synonym lists. Cross-references are left out wherever they
// stand; a translation may begin with the same word ("Synonym <neut>").
bool IsSenseLine(View line) {
    if (line.empty() || (IsSpace(line[0]) && line.size() > 1 && IsSpace(line[1]))) return false;
    const View text = Trim(line);
    return !text.empty() && !IsReferenceLine(text);
}

// Whether a line holds more than spaces and ASCII punctuation.
bool HoldsText(View line) {
    for (char32_t c : line) {
        if (c > U'~' || (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') ||
            (c >= U'a' && c <= U'z')) {
            return true;
        }
    }
    return false;
}

Sense ParseSenseLine(View line) {
    Sense sense;
    std::u32string unattached;  // labels with no item before them
    const std::u32string clean = RemovePronunciations(StripSenseNumber(Trim(line)), true);
    for (View part : SplitTopLevel(clean, U',')) {
        Item item = ParseItem(part);
        if (item.text.empty()) {
            // A label standing alone after a comma belongs to the item before.
            if (!item.labelsBefore.empty()) {
                AppendLabel(sense.items.empty() ? unattached : sense.items.back().labelsAfter,
                            item.labelsBefore);
            }
            continue;
        }
        sense.items.push_back(std::move(item));
    }
    // A line of labels alone is its own translation: "[sic]" for "[sic]".
    if (sense.items.empty() && !unattached.empty())
        sense.items.push_back({unattached, {}, {}, {}, {}});
    return sense;
}

// Forms inside the parentheses that follow a pronunciation.
void ParseVariants(View rest, std::vector<std::u32string>& variants) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == U'(' && depth++ == 0) start = i + 1;
        if (rest[i] == U')' && depth > 0 && --depth == 0) {
            for (View part : SplitTopLevel(rest.substr(start, i - start), U',')) {
                Item form = ParseItem(part);
                if (!form.text.empty()) variants.push_back(std::move(form.text));
            }
        }
    }
}

// Part-of-speech tags outside parentheses on the head line.
std::u32string HeadTags(View rest) {
    std::u32string labels;
    int depth = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == U'(') ++depth;
        if (rest[i] == U')' && depth > 0) --depth;
        if (rest[i] == U'<' && depth == 0) {
            const size_t end = rest.find(U'>', i);
            if (end == View::npos) break;
            const std::u32string label = HeadwordPartOfSpeech(rest.substr(i + 1, end - i - 1));
            if (!label.empty() && labels.find(label) == std::u32string::npos) {
                if (!labels.empty()) labels += U'/';
                labels += label;
            }
            i = end;
        }
    }
    return labels;
}

// Where the head line's own form ends: at its first transcription, or at
// its tags when it has none.
size_t HeadFormEnd(View line) {
    if (auto span = FindPronunciation(line, 0, false)) return span->begin;
    const size_t tag = line.find(U" <");
    return tag == View::npos ? line.size() : tag;
}

// A sign the head line writes after its form, between slashes standing
// apart ("percent / % /", "commercial at / @ /"), or the slash itself
// ("forward slash /"), is not part of the form the reader looks up.
View WithoutSign(View form) {
    form = Trim(form);
    if (!form.ends_with(U" /")) return form;
    View rest = Trim(form.substr(0, form.size() - 1));
    const size_t space = rest.rfind(U' ');
    if (space != View::npos) {
        const View sign = rest.substr(space + 1);
        const View before = Trim(rest.substr(0, space));
        if (!HoldsText(sign) && before.ends_with(U" /")) {
            rest = Trim(before.substr(0, before.size() - 1));
        }
    }
    return rest;
}

}  // namespace

FreeDictEntry ParseFreeDictEntry(std::u32string_view text) {
    FreeDictEntry entry;
    std::vector<View> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == View::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    const View headLine = lines.empty() ? View() : lines[0];
    const size_t formEnd = HeadFormEnd(headLine);
    entry.head = CollapseSpaces(WithoutSign(headLine.substr(0, formEnd)));
    if (entry.head.find(U", ") != std::u32string::npos) {
        for (View part : SplitTopLevel(entry.head, U',')) {
            const std::u32string form = CollapseSpaces(part);
            if (!form.empty()) entry.headParts.push_back(form);
        }
    }
    const std::u32string rest = RemovePronunciations(headLine.substr(formEnd), false);
    ParseVariants(rest, entry.variants);
    const std::u32string partOfSpeech = HeadTags(rest);

    for (size_t i = 1; i < lines.size(); ++i) {
        if (!IsSenseLine(lines[i])) {
            entry.annotations += HoldsText(lines[i]) ? 1 : 0;
            const View note = Trim(lines[i]);
            if (!entry.senses.empty() && StartsWithWord(note, U"Note:")) {
                const std::u32string text = CollapseSpaces(note.substr(5));
                if (KeptAsLabel(text)) entry.senses.back().note = text;
            }
            continue;
        }
        entry.translated = entry.translated || HoldsText(lines[i]);
        Sense sense = ParseSenseLine(lines[i]);
        if (!sense.items.empty()) entry.senses.push_back(std::move(sense));
    }
    // The head line's part of speech says what the translations' own labels
    // would; it is shown only where they have none.
    bool labelled = false;
    for (const Sense& sense : entry.senses) {
        for (const Item& item : sense.items) labelled = labelled || !item.grammar.empty();
    }
    if (!entry.senses.empty() && !labelled) entry.senses.front().partOfSpeech = partOfSpeech;
    return entry;
}

std::u32string TranslationLinesOnly(std::u32string_view text) {
    std::vector<View> lines;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find(U'\n', start);
        if (end == View::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    const auto numbered = [](View line) { return StripSenseNumber(line).size() != line.size(); };
    std::u32string kept(lines.front());
    bool anyNumbered = false;
    for (size_t i = 1; i < lines.size(); ++i) anyNumbered = anyNumbered || numbered(lines[i]);
    for (size_t i = 1; i < lines.size(); ++i) {
        View line = Trim(lines[i]);
        if (anyNumbered ? !numbered(lines[i]) : line.empty()) continue;
        // "1. maison 2." : the number of the next definition.
        size_t end = line.size();
        while (end > 0 && line[end - 1] == U'.') --end;
        size_t digits = end;
        while (digits > 0 && line[digits - 1] >= U'0' && line[digits - 1] <= U'9') --digits;
        if (digits < end && digits > 0 && line[digits - 1] == U' ' && end < line.size()) {
            line = Trim(line.substr(0, digits));
        }
        kept += U'\n';
        kept += line;
        if (!anyNumbered) break;
    }
    return kept;
}

std::u32string FoldForKey(std::u32string_view text) {
    std::u32string folded;
    for (char32_t c : text) {
        c = AsciiLower(c);
        if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) folded.push_back(c);
    }
    return folded.empty() ? std::u32string(text) : folded;
}

}  // namespace lexivane::import
