// Tables of the grammar labels.
#include "GrammarLabels.h"

#include <utility>
#include <vector>

namespace lexivane::import {
namespace {

// Turns the grammar tags of the sources into short labels by table lookup, and a label back into a
// part of speech. A translation tag is cut at its commas and each part looked up, while a headword
// tag is looked up whole. Unknown tags give an empty label, not an error. LabelWordClass compares
// exact spellings, so a label changed in the tables or in the verb step must be changed in its
// list too.
struct Label {
    std::u32string_view tag;
    std::u32string_view label;
};

// Qualifiers such as "sg only" or "rel" are left out: the label stays short.
// Genders go bare, as in print ("Haus n"); parts of speech end in a
// full stop so that "art." cannot be read as a word of the translation.
constexpr Label TranslationLabels[] = {
    {U"masc", U"m"},     {U"fem", U"f"},    {U"neut", U"n"},     {U"m", U"m"},
    {U"f", U"f"},        {U"pl", U"pl"},    {U"sg", U"sg"},      {U"adj", U"adj."},
    {U"adv", U"adv."},   {U"v", U"v."},     {U"prep", U"prep."}, {U"int", U"interj."},
    {U"pron", U"pron."}, {U"num", U"num."}, {U"conj", U"conj."}, {U"art", U"art."},
    {U"ptcl", U"part."},
};

constexpr Label HeadwordLabels[] = {
    {U"s", U"n."},       {U"n", U"n."},     {U"adj", U"adj."},    {U"adjt", U"adj."},
    {U"adv", U"adv."},   {U"ad", U"adv."},  {U"v", U"v."},        {U"vt", U"vt."},
    {U"vi", U"vi."},     {U"art", U"art."}, {U"prep", U"prep."},  {U"pron", U"pron."},
    {U"conj", U"conj."}, {U"num", U"num."}, {U"int", U"interj."},
};

// The two ends differ: commas go only from the front, closing brackets only from the back. The
// result is a view into the caller's text and must not outlive it.
std::u32string_view Trim(std::u32string_view text) {
    while (!text.empty() && (text.front() == U' ' || text.front() == U',')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == U' ' || text.back() == U')')) text.remove_suffix(1);
    return text;
}

// Returns an empty view when no entry matches, so an entry with an empty label would count as
// unknown.
template <size_t N>
std::u32string_view Find(const Label (&table)[N], std::u32string_view tag) {
    for (const Label& entry : table) {
        if (entry.tag == tag) return entry.label;
    }
    return {};
}

}  // namespace

std::u32string TranslationGrammarLabel(std::u32string_view tag) {
    std::vector<std::u32string> labels;
    size_t start = 0;
    // With <= an empty tag or one ending in a comma gets a last pass with an empty token, which
    // matches no entry and is skipped.
    while (start <= tag.size()) {
        size_t end = tag.find(U',', start);
        if (end == std::u32string_view::npos) end = tag.size();
        const std::u32string_view token = Trim(tag.substr(start, end - start));
        start = end + 1;
        // "v, trans" is one label: the verb's kind belongs to the "v" before.
        const bool verbKind = token == U"trans" || token == U"intr" || token == U"refl";
        // Only a "v." directly before is refined. "v, trans, intr" gives "vt.": once the label is
        // "vt.", "intr" is looked up like any other token, is not in the table and drops out.
        if (verbKind && !labels.empty() && labels.back() == U"v.") {
            labels.back() = token == U"trans" ? U"vt." : token == U"intr" ? U"vi." : U"vr.";
            continue;
        }
        const std::u32string_view label = Find(TranslationLabels, token);
        if (label.empty()) continue;
        // Different tags can share a label: "masc, m, fem" gives "m/f", not "m/m/f".
        bool seen = false;
        for (const auto& l : labels) seen = seen || l == label;
        if (!seen) labels.emplace_back(label);
    }
    std::u32string joined;
    for (const auto& label : labels) {
        if (!joined.empty()) joined += U'/';
        joined += label;
    }
    return joined;
}

std::u32string HeadwordPartOfSpeech(std::u32string_view tag) {
    // The tag is not cut at commas, so "s, vt" matches nothing and gives "".
    return std::u32string(Find(HeadwordLabels, Trim(tag)));
}

std::u32string WordNetPartOfSpeech(char type) {
    switch (type) {
        case 'n':
            return U"n.";
        case 'v':
            return U"v.";
        case 'a':
        case 's':
            return U"adj.";
        case 'r':
            return U"adv.";
        default:
            return U"";
    }
}

std::optional<WordClass> LabelWordClass(std::u32string_view label) {
    // Without a slash find gives npos and the whole label stays. "m/f" is cut to "m" and so counts
    // as a noun.
    label = label.substr(0, label.find(U'/'));
    constexpr std::pair<std::u32string_view, WordClass> Classes[] = {
        {U"m", WordClass::Noun},   {U"f", WordClass::Noun},         {U"n", WordClass::Noun},
        {U"pl", WordClass::Noun},  {U"sg", WordClass::Noun},        {U"n.", WordClass::Noun},
        {U"v.", WordClass::Verb},  {U"vt.", WordClass::Verb},       {U"vi.", WordClass::Verb},
        {U"vr.", WordClass::Verb}, {U"adj.", WordClass::Adjective}, {U"adv.", WordClass::Adverb},
    };
    for (const auto& [text, wordClass] : Classes) {
        if (text == label) return wordClass;
    }
    return {};
}

}  // namespace lexivane::import
