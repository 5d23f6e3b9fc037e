// Parsing WordNet's data and index lines.
#include "WordNet.h"

#include <algorithm>
#include <charconv>

#include "ImportError.h"

namespace lexivane::import {
namespace {

// Splits at single spaces, as the files are written.
class Fields {
  public:
    explicit Fields(std::string_view text) : Text(text) {}

    // Skips any run of spaces first, so a returned field is never empty; at the end of the text it
    // gives nullopt, as does every later call. The views point into the text given to the
    // constructor, which must outlive them.
    std::optional<std::string_view> Next() {
        while (Position < Text.size() && Text[Position] == ' ') ++Position;
        if (Position >= Text.size()) return std::nullopt;
        // The last field has no space after it: find then gives npos, which min turns into the
        // text's size.
        const size_t end = std::min(Text.find(' ', Position), Text.size());
        const std::string_view field = Text.substr(Position, end - Position);
        Position = end;
        return field;
    }

  private:
    std::string_view Text;
    size_t Position = 0;
};

// Takes the optional that Fields::Next returns, so a missing field and a malformed one both end as
// nullopt and callers test once.
template <typename T>
std::optional<T> Number(std::optional<std::string_view> field, int base) {
    if (!field) return std::nullopt;
    T value{};
    const auto [end, error] =
        std::from_chars(field->data(), field->data() + field->size(), value, base);
    // The whole field has to be digits of the base: "12x" stops early and is refused, as is a
    // value too large for T. In base 16, "0a" gives 10.
    if (error != std::errc() || end != field->data() + field->size()) return std::nullopt;
    return value;
}

std::string_view StripMarker(std::string_view word) {
    for (std::string_view marker : {"(a)", "(p)", "(ip)"}) {
        // The size test keeps a word that is nothing but a marker from becoming empty. "(ip)" does
        // not end in "(p)", so the order of the markers does not matter.
        if (word.size() > marker.size() && word.ends_with(marker)) {
            return word.substr(0, word.size() - marker.size());
        }
    }
    return word;
}

// The empty test comes first because line[0] needs a character; blank lines are thus skipped like
// licence lines.
bool IsLicenceLine(std::string_view line) { return line.empty() || line[0] == ' '; }

}  // namespace

std::optional<Synset> ParseWordNetDataLine(std::string_view line, const std::string& where) {
    if (IsLicenceLine(line)) return std::nullopt;
    const size_t bar = line.find(" | ");
    // The gloss is cut off before the split, so its words can't be taken for fields. Without a
    // bar, find gives npos and substr keeps the whole line.
    Fields fields(line.substr(0, bar));
    Synset synset;
    const auto offset = Number<uint32_t>(fields.Next(), 10);
    fields.Next();  // lexicographer file
    const auto type = fields.Next();
    const auto count = Number<unsigned>(fields.Next(), 16);
    if (!offset || !type || type->size() != 1 || !count || *count == 0) {
        throw ImportError(where + ": expected offset, file number, type and word count");
    }
    synset.offset = *offset;
    synset.type = (*type)[0];
    for (unsigned i = 0; i < *count; ++i) {
        const auto word = fields.Next();
        // The lex_id after each word must be read and be hexadecimal, though its value is dropped;
        // otherwise the next round would take it for a word.
        if (!word || !Number<unsigned>(fields.Next(), 16)) {
            throw ImportError(where + ": fewer words than the count of " + std::to_string(*count));
        }
        synset.words.emplace_back(StripMarker(*word));
    }
    if (bar != std::string_view::npos) synset.definition = GlossDefinition(line.substr(bar + 3));
    return synset;
}

std::optional<WordNetIndexLine> ParseWordNetIndexLine(std::string_view line,
                                                      const std::string& where) {
    if (IsLicenceLine(line)) return std::nullopt;
    Fields fields(line);
    WordNetIndexLine index;
    const auto lemma = fields.Next();
    const auto pos = fields.Next();
    const auto synsets = Number<unsigned>(fields.Next(), 10);
    const auto pointers = Number<unsigned>(fields.Next(), 10);
    if (!lemma || !pos || pos->size() != 1 || !synsets || !pointers) {
        throw ImportError(where + ": expected lemma, part of speech and counts");
    }
    index.lemma = *lemma;
    index.pos = (*pos)[0];
    // Steps over one symbol per pointer to reach the sense counts. If the line runs out here, Next
    // keeps giving nullopt and the check of the counts below throws.
    for (unsigned i = 0; i < *pointers; ++i) fields.Next();
    const auto senses = Number<unsigned>(fields.Next(), 10);
    const auto tagged = Number<unsigned>(fields.Next(), 10);
    if (!senses || !tagged) throw ImportError(where + ": expected sense counts after the pointers");
    for (unsigned i = 0; i < *synsets; ++i) {
        // Read as a number, like the offset of a data line, so leading zeros make no difference
        // when the two are matched: "00001740" is 1740 in both.
        const auto offset = Number<uint32_t>(fields.Next(), 10);
        if (!offset) {
            throw ImportError(where + ": fewer synset offsets than the count of " +
                              std::to_string(*synsets));
        }
        index.offsets.push_back(*offset);
    }
    return index;
}

std::string GlossDefinition(std::string_view gloss) {
    std::string definition;
    size_t start = 0;
    bool quoted = false;
    // Runs one step past the last character, so that the final part is handled like one that a
    // semicolon ends.
    for (size_t i = 0; i <= gloss.size(); ++i) {
        const bool end = i == gloss.size();
        if (!end && gloss[i] == '"') quoted = !quoted;
        // A semicolon inside quotes does not split, so an example containing one stays whole: in
        // `a dwelling; "small; old"` the parts are `a dwelling` and `"small; old"`, and only the
        // first is kept.
        if (!end && (gloss[i] != ';' || quoted)) continue;
        std::string_view part = gloss.substr(start, i - start);
        start = i + 1;
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (part.empty() || part.front() == '"') continue;
        if (!definition.empty()) definition += "; ";
        definition += part;
    }
    // The glosses quote in TeX's way, `like this'.
    std::replace(definition.begin(), definition.end(), '`', '\'');
    return definition;
}

}  // namespace lexivane::import
