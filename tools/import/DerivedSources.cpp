// Inverting, translating through a pivot, and filling the gaps.
#include "DerivedSources.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

#include "HeadwordSet.h"
#include "Typography.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

// The English word an alternative of a target-to-English dictionary
// names: "to go" is "go".
std::u32string EnglishWord(const std::u32string& text) {
    // The length test keeps a text that is nothing but "to " from becoming empty. The prefix is
    // matched in lower case and with its space, so "today" stays as it is.
    std::u32string_view word = text;
    if (word.starts_with(U"to ") && word.size() > 3) word.remove_prefix(3);
    return std::u32string(word);
}

// Candidates for one English word, with the place they were found at.
struct Candidate {
    Item item;
    size_t sense = 0;     // in the entry that gave it
    size_t position = 0;  // in that sense
};

// Drops the item silently when the list is full or already holds the text in some letter case. The
// first to come keeps its place, so callers offer the best items first.
void AddUnique(std::vector<Item>& items, const Item& item, size_t most) {
    if (items.size() < most && !HoldsText(items, item.text)) items.push_back(item);
}

// How many words of an English sense are looked up in the pivot dictionary.
constexpr size_t PivotWordsTried = 4;

// The pivot dictionary's headwords that have senses, by their text.
std::unordered_map<std::u32string, const Headword*> PivotEntries(
    const std::vector<Headword>& pivotToTarget) {
    // The pointers lead into pivotToTarget, which must outlive the map and stay unchanged. Of
    // headwords with the same text, emplace keeps the first that has senses. Leaving out those
    // without lets callers take senses.front() untested.
    std::unordered_map<std::u32string, const Headword*> pivot;
    for (const Headword& headword : pivotToTarget) {
        if (!headword.senses.empty()) pivot.emplace(headword.text, &headword);
    }
    return pivot;
}

}  // namespace

bool HoldsText(const std::vector<Item>& items, const std::u32string& text) {
    const std::u32string wanted = LowerCase(text);
    return std::any_of(items.begin(), items.end(),
                       [&](const Item& item) { return LowerCase(item.text) == wanted; });
}

// Collects, for each English word, the target words that name it together with the sense and
// position where they do, then ranks these candidates and keeps the best.
DerivedTexts InvertDictionary(const std::vector<Headword>& toEnglish, size_t most) {
    std::map<std::u32string, std::vector<Candidate>> found;
    for (const Headword& headword : toEnglish) {
        // A headword may hold characters of Windows-1252 that a text cannot.
        Item target{headword.text, {}, {}, {}};
        ImportStats ignored;
        // A headword that cannot serve as a translation is left out with all its senses. The
        // counts of this cleaning are not part of the import's statistics.
        if (!CleanTranslationText(target.text, ignored) || target.text.empty()) continue;
        for (size_t s = 0; s < headword.senses.size(); ++s) {
            const std::vector<Item>& items = headword.senses[s].items;
            for (size_t k = 0; k < items.size(); ++k) {
                const std::u32string word = ListedForm(EnglishWord(items[k].text));
                auto& candidates = found[word];
                // Senses and items are walked in order, so when a target word names the same
                // English word twice, the earlier and stronger place is the one kept.
                const bool seen =
                    std::any_of(candidates.begin(), candidates.end(),
                                [&](const Candidate& c) { return c.item.text == target.text; });
                if (!seen) candidates.push_back({target, s, k});
            }
        }
    }
    DerivedTexts derived;
    for (auto& [word, candidates] : found) {
        // Where the English word is the first of the first sense, it is
        // what the target word chiefly means.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) {
                             // The sense weighs more than the position: third in the first sense
                             // (0, 2) goes before first in the second (1, 0). Equal places keep
                             // the dictionary's order, since the sort is stable.
                             return std::tie(a.sense, a.position) < std::tie(b.sense, b.position);
                         });
        std::vector<Item>& items = derived[word];
        for (const Candidate& candidate : candidates) {
            // Past the first sense only when no word has it in its first.
            if (candidate.sense > 0 && !items.empty()) break;
            // Candidates from a first sense may fill the list up to most. A later sense gives one
            // word at the most: with candidates in senses 1 and 2, the first is added and the test
            // above ends the loop at the second.
            AddUnique(items, candidate.item, candidate.sense == 0 ? most : 1);
        }
    }
    return derived;
}

// For each English headword, the translations reached through its pivot words collect votes, one
// per path. Those with two or more are taken; failing that, the main pivot word may decide alone.
// The confirming dictionary counts as one path.
DerivedTexts TranslateThroughPivot(const std::vector<Headword>& englishToPivot,
                                   const std::vector<Headword>& pivotToTarget,
                                   const DerivedTexts& confirming, bool twoPathsOnly, size_t most) {
    constexpr size_t SensesTried = 3;
    const auto pivot = PivotEntries(pivotToTarget);
    DerivedTexts derived;
    for (const Headword& english : englishToPivot) {
        const auto confirmed = confirming.find(english.text);
        // Goes on to the next sense just when no pivot word tried in this one has an entry;
        // otherwise the break at the end of the body stops the search.
        for (size_t s = 0; s < english.senses.size() && s < SensesTried; ++s) {
            struct Vote {
                Item item;
                size_t paths = 0;
            };
            std::vector<Vote> votes;
            const std::vector<Item>* firstMain = nullptr;
            bool firstUnambiguous = false;
            const std::vector<Item>& pivotWords = english.senses[s].items;
            for (size_t w = 0; w < pivotWords.size() && w < PivotWordsTried; ++w) {
                const auto entry = pivot.find(pivotWords[w].text);
                if (entry == pivot.end()) continue;
                const std::vector<Item>& main = entry->second->senses.front().items;
                if (!firstMain) {
                    // The fallback needs the first pivot word itself. If that has no entry and the
                    // second does, w is 1 here and the fallback stays closed, however clear the
                    // second word's entry is.
                    firstMain = &main;
                    // Repeats of a sense's words are left out of a later one,
                    // so count the source's senses.
                    firstUnambiguous = w == 0 && entry->second->sourceSenses == 1;
                }
                for (const Item& item : main) {
                    auto vote = std::find_if(votes.begin(), votes.end(), [&](const Vote& v) {
                        return v.item.text == item.text;
                    });
                    if (vote == votes.end()) {
                        const bool inverse = confirmed != confirming.end() &&
                                             HoldsText(confirmed->second, item.text);
                        // A translation the inverted dictionary confirms starts with one path. If
                        // "Bank" gives "banc, banque" and the inverse holds "banque" for the
                        // English word, "banque" ends with 2 and is taken, while "banc" has 1 and
                        // is not.
                        votes.push_back({item, inverse ? size_t{1} : 0});
                        vote = votes.end() - 1;
                    }
                    ++vote->paths;
                }
            }
            if (!firstMain) continue;
            // More paths come first. The stable sort leaves equal ones in the order the pivot
            // words gave them, which decides who gets in when the list is limited.
            std::stable_sort(votes.begin(), votes.end(),
                             [](const Vote& a, const Vote& b) { return a.paths > b.paths; });
            std::vector<Item>& items = derived[english.text];
            for (const Vote& vote : votes) {
                if (vote.paths >= 2) AddUnique(items, vote.item, most);
            }
            if (items.empty() && !twoPathsOnly && firstUnambiguous) {
                for (const Item& item : *firstMain) AddUnique(items, item, most);
            }
            // The lookup by [] above created an entry. An empty one is removed, so that a word
            // present in the result has a text.
            if (items.empty()) derived.erase(english.text);
            // The first sense that reaches the pivot dictionary is final, even when it yielded
            // nothing: a later sense would offer a lesser meaning as the main one.
            break;
        }
    }
    return derived;
}

// Looks at the first English sense alone, where TranslateThroughPivot may go on to the third, and
// needs no second path. An entry is created together with its first item, so no headword in the
// result has an empty list.
DerivedTexts PivotWitnesses(const std::vector<Headword>& englishToPivot,
                            const std::vector<Headword>& pivotToTarget) {
    const auto pivot = PivotEntries(pivotToTarget);
    DerivedTexts witnesses;
    for (const Headword& english : englishToPivot) {
        if (english.senses.empty()) continue;
        const std::vector<Item>& pivotWords = english.senses.front().items;
        for (size_t w = 0; w < pivotWords.size() && w < PivotWordsTried; ++w) {
            const auto entry = pivot.find(pivotWords[w].text);
            if (entry == pivot.end()) continue;
            for (const Item& item : entry->second->senses.front().items) {
                AddUnique(witnesses[english.text], item, SIZE_MAX);
            }
        }
    }
    return witnesses;
}

void PromoteWitnessedSenses(std::vector<Headword>& headwords,
                            const std::vector<DerivedTexts>& witnesses, Tally& promoted) {
    for (Headword& headword : headwords) {
        if (headword.senses.size() < 2) continue;
        // The end iterator stands for "no sense found yet" and is tested as such after the loop.
        auto main = headword.senses.end();
        for (const DerivedTexts& texts : witnesses) {
            const auto witness = texts.find(headword.text);
            if (witness == texts.end()) continue;
            main = std::find_if(
                headword.senses.begin(), headword.senses.end(), [&](const Sense& sense) {
                    return std::any_of(
                        sense.items.begin(), sense.items.end(),
                        [&](const Item& item) { return HoldsText(witness->second, item.text); });
                });
            // A witness that knows the headword but shares no word with its senses leaves main at
            // the end, and the next witness gets its turn.
            if (main != headword.senses.end()) break;
        }
        // A sense that is already first needs no move and is not counted as promoted.
        if (main == headword.senses.begin() || main == headword.senses.end()) continue;
        // Brings the one sense to the front and keeps the order of the others: of A, B, C with C
        // as the main sense, the result is C, A, B.
        std::rotate(headword.senses.begin(), main, main + 1);
        promoted.Add(EncodeUtf8(headword.text));
    }
}

// Headwords that have direct senses are just compared with the derived texts; those without are
// filled. Calls for several sources should go in order of trust, since what one call fills the
// next leaves alone.
void FillFromDerived(std::vector<Headword>& headwords, const DerivedTexts& derived,
                     const std::unordered_set<std::u32string>* mayAdd, DerivedUse& use) {
    // Holds indexes rather than pointers, because adding headwords below can move the vector's
    // elements. For a repeated text the first headword counts.
    std::unordered_map<std::u32string, size_t> positions;
    for (size_t i = 0; i < headwords.size(); ++i) positions.emplace(headwords[i].text, i);
    std::vector<const std::u32string*> words;
    for (const auto& [word, items] : derived) {
        if (!items.empty()) words.push_back(&word);
    }
    // An unordered_map has no dependable order. Sorting makes the order of the added headwords and
    // of the report the same from run to run.
    std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return *a < *b; });
    use.candidates = words.size();
    for (const std::u32string* word : words) {
        const std::vector<Item>& items = derived.at(*word);
        const auto at = positions.find(*word);
        if (at != positions.end() && !headwords[at->second].senses.empty()) {
            // Skipped before the counters, so that the agreement is measured against the direct
            // dictionary and not against texts from an earlier derived source.
            if (!headwords[at->second].sourceLabel.empty()) continue;  // derived before
            const std::vector<Sense>& senses = headwords[at->second].senses;
            ++use.shared;
            // Relies on a direct sense having at least one item. Agreement on the first text
            // implies agreement on some text, so firstAgrees cannot exceed anyAgrees.
            use.firstAgrees += HoldsText(items, senses.front().items.front().text) ? 1 : 0;
            bool any = false;
            for (const Sense& sense : senses) {
                for (const Item& item : sense.items) any = any || HoldsText(items, item.text);
            }
            use.anyAgrees += any ? 1 : 0;
            continue;
        }
        if (at == positions.end()) {
            // With a mayAdd set, membership in it decides. Without one, a word is added if
            // cleaning it as a headword would leave it unchanged.
            if (mayAdd ? !mayAdd->count(*word) : CleanHeadwordText(*word).text != *word) continue;
            // The index is noted before the push, while size() is still the place the new headword
            // will take.
            positions.emplace(*word, headwords.size());
            headwords.push_back({*word, {}, false, 0, {}});
        }
        // Looked up after the possible push_back, which would have invalidated an earlier
        // reference. It finds both the headword just added and one that was there without senses.
        Headword& headword = headwords[positions.at(*word)];
        headword.senses.push_back({{}, items, 0});
        // Besides naming the source, a label that is not empty is what makes a later call pass
        // this headword over.
        headword.sourceLabel = use.label;
        use.filled.Add(EncodeUtf8(*word));
    }
}

}  // namespace lexivane::import
