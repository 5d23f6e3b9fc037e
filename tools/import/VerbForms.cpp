// Merging "X sth." senses into X.
#include "VerbForms.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "GrammarLabels.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

// The object a form names after its verb, the longer endings first: "X
// sb./sth. to sb." is X's, not "X sb./sth. to"'s.
constexpr std::u32string_view FormEndings[] = {U" sb./sth. to sb.",
                                               U" sth. to sb.",
                                               U" sb. to do sth.",
                                               U" sb. to do",
                                               U" sb./sth. to",
                                               U" sth.",
                                               U" sb.",
                                               U" sth./sb.",
                                               U" sb./sth.",
                                               U" sth./sb./",
                                               U" oneself"};

// A label that names no part of speech gives an empty optional, which does not equal Verb.
bool IsVerbLabel(const std::u32string& label) { return LabelWordClass(label) == WordClass::Verb; }

// The bare headword of a form, or "" when it is none.
std::u32string_view BareOf(std::u32string_view form) {
    // The first ending that fits decides, and only that one is removed. A form must be longer than
    // its ending, so an empty result can only mean "no form". The view points into the caller's
    // string.
    for (std::u32string_view ending : FormEndings) {
        if (form.size() > ending.size() && form.ends_with(ending)) {
            return form.substr(0, form.size() - ending.size());
        }
    }
    return {};
}

}  // namespace

// One alternative labelled as a verb is enough to make the whole sense a verb's.
bool IsVerbSense(const Sense& sense) {
    if (IsVerbLabel(sense.partOfSpeech)) return true;
    return std::any_of(sense.items.begin(), sense.items.end(),
                       [](const Item& item) { return IsVerbLabel(item.grammar); });
}

// Works in two steps: it first groups the forms by bare headword, then gives each bare headword
// the verb senses of its forms. The forms keep their own senses; copies are added.
void GiveBareVerbsTheirFormsSenses(std::vector<Headword>& headwords,
                                   const PartOfSpeechOrder& partsOfSpeech, ImportStats& stats) {
    std::unordered_map<std::u32string, size_t> positions;
    // Indices, not pointers, since appending a headword below may move the vector. Of two
    // headwords with the same text, the first is kept.
    for (size_t i = 0; i < headwords.size(); ++i) positions.emplace(headwords[i].text, i);
    // Bare headword -> its forms, in the source's order.
    std::unordered_map<std::u32string, std::vector<size_t>> forms;
    std::vector<std::u32string> bares;
    for (size_t i = 0; i < headwords.size(); ++i) {
        const std::u32string_view bare = BareOf(headwords[i].text);
        if (bare.empty() || headwords[i].senses.empty()) continue;
        auto [at, inserted] = forms.try_emplace(std::u32string(bare));
        // Remembers the order in which bare headwords first appear, so that new ones are appended
        // in the source's order and not in that of the hash map.
        if (inserted) bares.push_back(at->first);
        at->second.push_back(i);
    }
    for (const std::u32string& bare : bares) {
        const auto at = positions.find(bare);
        static const std::vector<Sense> none;
        // This reference and those to the forms' senses point into `headwords`, so they must not
        // be used after the push_back below.
        const std::vector<Sense>& own = at == positions.end() ? none : headwords[at->second].senses;
        const int verbOffset = partsOfSpeech.RankOffset(bare, WordClass::Verb);
        // Starts with every translation the bare headword already has, whatever its part of
        // speech, and grows with each one added.
        std::unordered_set<std::u32string> seen;
        for (const Sense& sense : own) {
            for (const Item& item : sense.items) seen.insert(item.text);
        }
        std::vector<Sense> added;
        for (size_t form : forms[bare]) {
            const std::vector<Sense>& senses = headwords[form].senses;
            for (size_t s = 0; s < senses.size(); ++s) {
                // "departure from sth." is no verb's.
                if (!IsVerbSense(senses[s])) continue;
                Sense sense = senses[s];
                sense.rank += verbOffset;
                // A single insert both tests and records a text. If the bare verb has "gehen" and
                // its first form gives "gehen, laufen", only "laufen" is added, and a second form
                // giving "laufen" adds nothing.
                std::erase_if(sense.items,
                              [&](const Item& item) { return !seen.insert(item.text).second; });
                if (!sense.items.empty()) added.push_back(std::move(sense));
            }
        }
        // When the forms bring nothing new, no headword is created, counted or marked.
        if (added.empty()) continue;
        stats.verbFormsMerged.Add(EncodeUtf8(bare));
        if (at == positions.end()) {
            // The position is noted before the append, while the size is still the index the new
            // headword will get.
            positions.emplace(bare, headwords.size());
            headwords.push_back({bare, {}, false, 0, {}});
        }
        // Looked up again because the emplace may have invalidated `at`, which for a new headword
        // was the end iterator anyway.
        Headword& headword = headwords[positions.at(bare)];
        headword.translatedInSource = true;
        // The added senses follow the headword's own, in the order of the forms.
        headword.senses.insert(headword.senses.end(), added.begin(), added.end());
    }
}

}  // namespace lexivane::import
