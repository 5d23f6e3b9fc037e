// The FreeDict importer: index and dictionary to headwords.
#include "FreeDictImport.h"

#include <algorithm>
#include <map>
#include <set>

#include "DictdIndex.h"
#include "Dictzip.h"
#include "FreeDictEntry.h"
#include "HeadwordSet.h"
#include "ImportError.h"
#include "ImportText.h"
#include "UsageLabels.h"
#include "Utf8.h"
#include "VerbForms.h"

namespace lexivane::import {
namespace {

// One entry of the dictionary with the keys that name it.
struct EntryKeys {
    size_t firstLine = 0;
    std::vector<std::string> keys;
};

// The forms of an entry's head line that its index keys name: the head
// form, or else its comma-separated parts, then the variants. When no key
// names any, the head form as written (the index may fold in ways the
// comparison does not foresee).
std::vector<std::u32string> HeadwordForms(const FreeDictEntry& entry,
                                          const std::vector<std::string>& indexKeys,
                                          ImportStats& stats) {
    std::set<std::u32string> keys;
    for (const std::string& key : indexKeys) {
        if (auto decoded = DecodeUtf8(key)) keys.insert(FoldForKey(*decoded));
    }
    std::vector<std::u32string> forms;
    std::set<std::u32string> matched;
    const auto take = [&](const std::u32string& form) {
        const std::u32string folded = FoldForKey(form);
        if (!keys.count(folded)) return false;
        if (std::find(forms.begin(), forms.end(), form) != forms.end()) return false;
        forms.push_back(form);
        matched.insert(folded);
        return true;
    };
    if (!take(entry.head)) {
        for (const auto& part : entry.headParts) take(part);
    }
    for (const auto& variant : entry.variants) {
        if (take(variant)) stats.variantForms.Add(EncodeUtf8(variant));
    }
    if (forms.empty() && !entry.head.empty()) {
        stats.headsNotInIndex.Add(EncodeUtf8(entry.head));
        forms.push_back(entry.head);
    }
    for (const std::u32string& key : keys) {
        if (!matched.count(key)) stats.keysWithoutForm.Add(EncodeUtf8(key));
    }
    return forms;
}

// The main sense first: a verb's entries that give its principal parts,
// then entries with examples, notes and cross-references (the most, up to
// a point, first), then bare ones; any of these before an entry whose
// every translation carries a label that restricts its use. `wordClass`
// is the entry's part of speech (SensesWordClass).
int EntryRank(const FreeDictEntry& entry, std::optional<WordClass> wordClass) {
    bool labelled = !entry.senses.empty();
    for (const Sense& sense : entry.senses) {
        for (const Item& item : sense.items) {
            labelled =
                labelled && (RestrictsUsage(item.labelsBefore) || RestrictsUsage(item.labelsAfter));
        }
    }
    constexpr size_t MostAnnotations = 20;
    // The head line of a verb's main entries gives its principal parts:
    // "take (took, taken)" holds "wegnehmen", the bare "take" "dauern".
    const bool principalParts = !entry.variants.empty() && wordClass == WordClass::Verb;
    return (labelled ? 100 : 0) - static_cast<int>(std::min(entry.annotations, MostAnnotations)) -
           (principalParts ? static_cast<int>(MostAnnotations) : 0);
}

}  // namespace

void OrderSenses(std::vector<Headword>& headwords) {
    for (Headword& headword : headwords) {
        std::stable_sort(headword.senses.begin(), headword.senses.end(),
                         [](const Sense& a, const Sense& b) { return a.rank < b.rank; });
    }
}

ImportResult ImportFreeDict(const std::string& indexPath, const std::string& dictPath,
                            bool translationLinesOnly, HeadwordCase headwordCase,
                            const PartOfSpeechOrder& partsOfSpeech) {
    const std::vector<DictdIndexLine> lines = ParseDictdIndex(ReadSourceFile(indexPath), indexPath);
    const std::string dict = ReadDictzip(dictPath);

    ImportStats stats;
    stats.indexLines = lines.size();
    // By position, so that entries come in the dictionary's order.
    std::map<std::pair<uint64_t, uint64_t>, EntryKeys> entries;
    for (const DictdIndexLine& line : lines) {
        if (IsDictdMetaKey(line.key)) continue;
        const auto where = indexPath + ":" + std::to_string(line.line) + ": ";
        if (line.offset > dict.size() || line.length > dict.size() - line.offset) {
            throw ImportError(where + "entry at " + std::to_string(line.offset) + "+" +
                              std::to_string(line.length) + " lies beyond the end of " + dictPath +
                              " (" + std::to_string(dict.size()) + " bytes)");
        }
        EntryKeys& entry = entries[{line.offset, line.length}];
        if (entry.keys.empty()) entry.firstLine = line.line;
        entry.keys.push_back(line.key);
    }

    HeadwordSet headwords(stats, headwordCase);
    for (const auto& [position, named] : entries) {
        const auto text =
            DecodeUtf8(std::string_view(dict).substr(position.first, position.second));
        if (!text) {
            throw ImportError(indexPath + ":" + std::to_string(named.firstLine) +
                              ": the entry it names is not valid UTF-8");
        }
        ++stats.sourceEntries;
        FreeDictEntry entry =
            ParseFreeDictEntry(translationLinesOnly ? TranslationLinesOnly(*text) : *text);
        const std::optional<WordClass> wordClass = SensesWordClass(entry.senses);
        const int rank = EntryRank(entry, wordClass);

        const std::vector<std::u32string> forms = HeadwordForms(entry, named.keys, stats);
        for (const std::u32string& form : forms) {
            ++stats.forms;
            const int formRank = rank + partsOfSpeech.RankOffset(form, wordClass);
            for (Sense& sense : entry.senses) sense.rank = formRank;
            headwords.Add(form, entry.senses, entry.translated);
        }
    }
    ImportResult result = headwords.Finish();
    GiveBareVerbsTheirFormsSenses(result.headwords, partsOfSpeech, result.stats);
    OrderSenses(result.headwords);
    return result;
}

}  // namespace lexivane::import
