// Parts of speech in the order of their tag counts.
#include "PartOfSpeechOrder.h"

#include <utility>

#include "AsciiCase.h"
#include "Utf8.h"

namespace lexivane::import {

// Finds a word class from a headword's labels or its tag counts, and turns those counts into a
// rank offset. SensesWordClass needs only the senses: the first label that names a class wins, a
// sense's own before its items'. The other lookups go through CountsOf, whose null, for no counts
// or an unknown headword, becomes a zero offset or no class.
std::optional<WordClass> SensesWordClass(const std::vector<Sense>& senses) {
    for (const Sense& sense : senses) {
        if (auto wordClass = LabelWordClass(sense.partOfSpeech)) return wordClass;
        for (const Item& item : sense.items) {
            if (auto wordClass = LabelWordClass(item.grammar)) return wordClass;
        }
    }
    return {};
}

PartOfSpeechOrder::PartOfSpeechOrder(
    std::unordered_map<std::string, tools::PartOfSpeechCounts> counts)
    : Counts(std::move(counts)) {}

const tools::PartOfSpeechCounts* PartOfSpeechOrder::CountsOf(std::u32string_view headword) const {
    if (Counts.empty()) return nullptr;
    // Only ASCII letters are lowered, so the map's keys must be UTF-8 spelt that way.
    const auto found = Counts.find(AsciiLowered(EncodeUtf8(std::u32string(headword))));
    return found == Counts.end() ? nullptr : &found->second;
}

int PartOfSpeechOrder::RankOffset(std::u32string_view headword,
                                  std::optional<WordClass> wordClass) const {
    const tools::PartOfSpeechCounts* found = CountsOf(headword);
    if (!found) return 0;
    const tools::PartOfSpeechCounts& counts = *found;
    // Without a class: after every class the headword is used as.
    const uint32_t own = wordClass ? counts[static_cast<size_t>(*wordClass)] : 0;
    int place = 0;
    // Only strictly larger counts move a class back: with 10, 4, 4 and 0, both fours get place 1
    // and the zero place 3.
    for (uint32_t count : counts) place += count > own ? 1 : 0;
    return place * PlaceSpread;
}

std::optional<WordClass> PartOfSpeechOrder::MainClass(std::u32string_view headword) const {
    const tools::PartOfSpeechCounts* found = CountsOf(headword);
    if (!found) return {};
    const tools::PartOfSpeechCounts& counts = *found;
    size_t best = 0;
    for (size_t c = 1; c < counts.size(); ++c) {
        // On a tie the earlier class stays.
        if (counts[c] > counts[best]) best = c;
    }
    if (counts[best] == 0) return {};
    return static_cast<WordClass>(best);
}

}  // namespace lexivane::import
