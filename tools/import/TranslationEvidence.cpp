// Collecting the paths from English headwords to target words.
#include "TranslationEvidence.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "HeadwordSet.h"
#include "ImportText.h"

namespace lexivane::import {
namespace {

// The English word an alternative of a target-to-English dictionary
// names: "to go" is "go", "expect sth." is "expect".
std::u32string EnglishWord(const std::u32string& text) {
    constexpr std::u32string_view StandIns[] = {U" sth./sb.", U" sb./sth.", U" sth.",
                                                U" sb.",      U" oneself",  U" so."};
    // The view trims without copying and stays valid because `text` outlives it; only the last
    // line builds a string. A bare "to " of three characters is left as it is, so the word is
    // never trimmed to nothing.
    std::u32string_view word = text;
    if (word.starts_with(U"to ") && word.size() > 3) word.remove_prefix(3);
    for (bool cut = true; cut;) {
        cut = false;
        for (std::u32string_view standIn : StandIns) {
            if (word.size() > standIn.size() && word.ends_with(standIn)) {
                word.remove_suffix(standIn.size());
                cut = true;
            }
        }
    }
    return ListedForm(std::u32string(word));
}

// How many words of an English sense lead on through a pivot: the first
// few carry the sense, the tail of a long list is the minor uses.
constexpr size_t PivotWordsTried = 4;

// An unknown part of speech matches everything, so sources without labels still contribute: verb
// against none passes, verb against noun does not.
bool SameOrUnknown(std::optional<WordClass> a, std::optional<WordClass> b) {
    return !a || !b || *a == *b;
}

// Duplicates are judged by exact text alone, so the first item to arrive keeps its labels and part
// of speech, and the list keeps the order of arrival.
void AddTarget(PivotTargets& targets, const std::u32string& key, const Item& item) {
    std::vector<Item>& items = targets[key];
    for (const Item& seen : items) {
        if (seen.text == item.text) return;
    }
    items.push_back(item);
}

}  // namespace

// One bit per path: with `paths` 0b0110 the count is 2 and the first path is 1.
size_t Attestation::PathCount() const { return static_cast<size_t>(std::popcount(paths)); }

// Lower numbers are trusted more, so the lowest set bit is the answer. With no bit set this gives
// 32, which is MostPaths and no path's number.
size_t Attestation::FirstPath() const { return static_cast<size_t>(std::countr_zero(paths)); }

void TranslationEvidence::Add(const std::u32string& english, const Item& target, size_t path,
                              double backShare) {
    // Refused before Entries is touched, so no headword is left with an empty list; a path of 32
    // or more would also shift past the width of the mask below.
    if (path >= MostPaths || target.text.empty()) return;
    HeadwordTargets& targets = Entries[english];
    // Spellings with the same TargetKey share one attestation. The map holds an index rather than
    // a pointer because the list moves its elements as it grows.
    const auto [at, inserted] = targets.byKey.emplace(TargetKey(target.text), targets.list.size());
    if (inserted) targets.list.push_back({target, 0, 0});
    Attestation& attestation = targets.list[at->second];
    // Must run before the path's own bit is set: afterwards FirstPath would already count `path`,
    // and a more trusted spelling would never replace the earlier one. If path 5 came first and
    // path 2 follows, path 2's item is taken over.
    if (path < attestation.FirstPath() && attestation.paths != 0) attestation.item = target;
    // A less trusted path does not change the wording, but it may supply a part of speech that the
    // kept item lacks.
    if (!attestation.item.wordClass) attestation.item.wordClass = target.wordClass;
    attestation.paths |= uint32_t{1} << path;
    // Paths that know no share pass 0 and so leave the highest one found standing.
    attestation.backShare = std::max(attestation.backShare, backShare);
}

const Attestation* TranslationEvidence::Find(const std::u32string& english,
                                             const std::u32string& targetText) const {
    // A lookup with find, not operator[], so that asking about an unknown headword adds no entry.
    // The pointer returned leads into the headword's list, and a later Add for the same headword
    // may invalidate it.
    const auto headword = Entries.find(english);
    if (headword == Entries.end()) return nullptr;
    const auto at = headword->second.byKey.find(TargetKey(targetText));
    return at == headword->second.byKey.end() ? nullptr : &headword->second.list[at->second];
}

const std::vector<Attestation>* TranslationEvidence::Targets(const std::u32string& english) const {
    const auto headword = Entries.find(english);
    return headword == Entries.end() ? nullptr : &headword->second.list;
}

std::vector<std::u32string> TranslationEvidence::Headwords() const {
    std::vector<std::u32string> words;
    words.reserve(Entries.size());
    for (const auto& [word, targets] : Entries) words.push_back(word);
    return words;
}

// The nearest source wins: the item's own class, its label, the head of the sense, then the first
// sibling whose label names one. An empty result means that none does, and SameOrUnknown then lets
// the item match any class.
std::optional<WordClass> ItemWordClass(const Item& item, const Sense& sense) {
    if (item.wordClass) return item.wordClass;
    if (auto wordClass = LabelWordClass(item.grammar)) return wordClass;
    if (auto wordClass = LabelWordClass(sense.partOfSpeech)) return wordClass;
    // A label written once after a sense's last word ("früh, zeitig adj.")
    // is the whole sense's.
    for (const Item& other : sense.items) {
        if (auto wordClass = LabelWordClass(other.grammar)) return wordClass;
    }
    return {};
}

void AddInverted(TranslationEvidence& evidence, const std::vector<Headword>& toEnglish,
                 size_t path) {
    for (const Headword& headword : toEnglish) {
        // A headword may hold characters of Windows-1252 that a text cannot.
        Item target{headword.text, {}, {}, {}, {}};
        // The clean-up wants a counter, but its counts are dropped here, so reading a dictionary
        // as evidence does not change the import's statistics.
        ImportStats ignored;
        // The test for no senses also keeps the division by their number below from dividing by
        // zero.
        if (headword.senses.empty() || !CleanTranslationText(target.text, ignored) ||
            target.text.empty()) {
            continue;
        }
        // English word -> the senses that give it, and the part of speech
        // of the first that does.
        struct Given {
            size_t senses = 0;
            std::optional<WordClass> wordClass;
        };
        std::unordered_map<std::u32string, Given> given;
        // Keeps the order in which the words were first met, so that the order of the evidence
        // does not depend on hashing.
        std::vector<std::u32string> order;
        for (size_t s = 0; s < headword.senses.size(); ++s) {
            const Sense& sense = headword.senses[s];
            // A sense counts once for each English word, however many of its alternatives reduce
            // to it: "to expect" and "expect sth." in one sense add 1, not 2. This keeps the share
            // from exceeding 1.
            std::unordered_set<std::u32string> inSense;
            for (const Item& item : sense.items) {
                const std::u32string english = EnglishWord(item.text);
                if (!inSense.insert(english).second) continue;
                auto [at, inserted] =
                    given.try_emplace(english, Given{0, LabelWordClass(sense.partOfSpeech)});
                if (inserted) order.push_back(english);
                ++at->second.senses;
            }
        }
        const double senses = static_cast<double>(headword.senses.size());
        for (const std::u32string& english : order) {
            const Given& what = given.at(english);
            // `target` is reused for each English word, so its class is set anew every time. If 3
            // of 4 senses give "go", the share passed on is 0.75.
            target.wordClass = what.wordClass;
            evidence.Add(english, target, path, static_cast<double>(what.senses) / senses);
        }
    }
}

PivotTargets ForwardPivot(const std::vector<Headword>& pivotToTarget) {
    PivotTargets targets;
    for (const Headword& headword : pivotToTarget) {
        if (headword.senses.empty()) continue;
        const Sense& main = headword.senses.front();
        const std::u32string key = TargetKey(headword.text);
        for (const Item& item : main.items) {
            Item target = item;
            // Settled here because the sense is not carried along: AddThroughPivot sees only the
            // item when it compares parts of speech.
            target.wordClass = ItemWordClass(item, main);
            AddTarget(targets, key, target);
        }
    }
    return targets;
}

PivotTargets ReversedPivot(const std::vector<Headword>& targetToPivot) {
    PivotTargets targets;
    for (const Headword& headword : targetToPivot) {
        if (headword.senses.empty()) continue;
        const Sense& main = headword.senses.front();
        Item target{headword.text, {}, {}, {}, LabelWordClass(main.partOfSpeech)};
        ImportStats ignored;
        if (!CleanTranslationText(target.text, ignored) || target.text.empty()) continue;
        // The pivot word becomes the key and the headword the target, so several headwords can
        // gather under one pivot word.
        for (const Item& item : main.items) AddTarget(targets, TargetKey(item.text), target);
    }
    return targets;
}

PivotTargets LexiconPivot(const std::vector<Headword>& pivotToTarget) {
    PivotTargets targets;
    for (const Headword& headword : pivotToTarget) {
        const std::u32string key = TargetKey(headword.text);
        for (const Sense& sense : headword.senses) {
            // Items are copied as they come, without consulting the sense; one that carries no
            // part of speech will pass the comparison in AddThroughPivot.
            for (const Item& item : sense.items) AddTarget(targets, key, item);
        }
    }
    return targets;
}

void AddThroughPivot(TranslationEvidence& evidence, const std::vector<Headword>& englishToPivot,
                     const PivotTargets& targets, size_t path) {
    for (const Headword& english : englishToPivot) {
        for (const Sense& sense : english.senses) {
            // The limit counts the words looked up, not those found: in a sense of six words the
            // fifth and sixth are not tried even if the first four lead nowhere.
            for (size_t w = 0; w < sense.items.size() && w < PivotWordsTried; ++w) {
                const Item& pivotWord = sense.items[w];
                const auto found = targets.find(TargetKey(pivotWord.text));
                if (found == targets.end()) continue;
                const std::optional<WordClass> wordClass = ItemWordClass(pivotWord, sense);
                for (const Item& target : found->second) {
                    // The class on the left is that of the pivot word within the English sense, so
                    // the same pivot word may reach different targets from a noun sense and from a
                    // verb sense.
                    if (SameOrUnknown(wordClass, target.wordClass)) {
                        evidence.Add(english.text, target, path);
                    }
                }
            }
        }
    }
}

void AddDirect(TranslationEvidence& evidence, const std::vector<Headword>& englishToTarget,
               size_t path) {
    for (const Headword& english : englishToTarget) {
        for (const Sense& sense : english.senses) {
            for (const Item& item : sense.items) {
                Item target = item;
                // Resolved from the sense while it is at hand, since the evidence stores only the
                // item.
                target.wordClass = ItemWordClass(item, sense);
                evidence.Add(english.text, target, path);
            }
        }
    }
}

}  // namespace lexivane::import
