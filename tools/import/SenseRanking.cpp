// Ranking the candidates of every headword.
#include "SenseRanking.h"

#include <algorithm>

#include "HeadwordSet.h"
#include "ImportText.h"
#include "UsageLabels.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

bool Restricted(const Item& item) {
    return RestrictsUsage(item.labelsBefore) || RestrictsUsage(item.labelsAfter);
}

bool Reaches(const Attestation& target, size_t path) { return (target.paths >> path) & 1; }

// A part-of-speech label the source writes once, after a sense's last word,
// for the whole sense ("früh, zeitig adj."): it stays at the end when the
// words are put in another order. Genders belong to their own word.
std::u32string SharedLabel(const Sense& sense) {
    // A single item cannot change places, so its label simply travels with it.
    if (sense.items.size() < 2) return {};
    const std::u32string& last = sense.items.back().grammar;
    const auto wordClass = LabelWordClass(last);
    if (!wordClass || *wordClass == WordClass::Noun) return {};
    // A label on an earlier word means the last label belongs to the last word alone, so nothing
    // is shared.
    for (size_t i = 0; i + 1 < sense.items.size(); ++i) {
        if (!sense.items[i].grammar.empty()) return {};
    }
    return last;
}

// Compares ranks only, not the pointers, so that a stable sort leaves equal candidates in the
// order of the evidence.
bool ByRank(const std::pair<CandidateRank, const Attestation*>& a,
            const std::pair<CandidateRank, const Attestation*>& b) {
    return RanksBefore(a.first, b.first);
}

}  // namespace

// Counts the links once, from all the evidence, for FactsOf to look up later. `evidence` and
// `partsOfSpeech` are kept as references and must outlive this object.
CandidateRanking::CandidateRanking(const TranslationEvidence& evidence,
                                   std::vector<EvidencePath> paths,
                                   const PartOfSpeechOrder& partsOfSpeech)
    : Evidence(evidence), Paths(std::move(paths)), PartsOfSpeech(partsOfSpeech) {
    for (const std::u32string& word : evidence.Headwords()) {
        // Each word counts once per English word, whether it stands alone
        // or in a phrase: a common word is part of many ("zeker" of "zeker
        // weten"), a rare synonym of few ("gewis").
        std::unordered_set<std::u32string> keys;
        for (const Attestation& target : *evidence.Targets(word)) {
            const std::u32string key = TargetKey(target.item.text);
            // `keys` is shared by all targets of one English word. With the targets "zeker weten"
            // and "zeker", that word adds one each to "zeker weten", "zeker" and "weten"; the
            // second "zeker" adds nothing.
            if (keys.insert(key).second) ++Links[key];
            if (key.find(U' ') == std::u32string::npos) continue;
            for (size_t start = 0; start < key.size();) {
                // After the last space `find` gives npos, which `min` turns into the end of the
                // key; `start` then passes the size and the loop ends. Doubled spaces give empty
                // parts, which are skipped.
                const size_t end = std::min(key.find(U' ', start), key.size());
                const std::u32string part = key.substr(start, end - start);
                if (!part.empty() && keys.insert(part).second) ++Links[part];
                start = end + 1;
            }
        }
    }
}

// Leaves `restricted` for the caller to set, since that is read from the labels of the item being
// ranked, which may be the direct dictionary's own and not the target's.
CandidateFacts CandidateRanking::FactsOf(const Attestation& target,
                                         std::optional<WordClass> mainClass) const {
    CandidateFacts facts;
    facts.wordClass = target.item.wordClass;
    facts.mainClass = mainClass;
    facts.paths = target.PathCount();
    facts.backShare = target.backShare;
    const auto links = Links.find(TargetKey(target.item.text));
    facts.links = links == Links.end() ? 0 : links->second;
    return facts;
}

// Works from the evidence alone, so it gives the same list for a headword with direct senses and
// for one without. The pointers in the result point into the evidence.
std::vector<CandidateRanking::Ranked> CandidateRanking::Showable(
    const std::u32string& english) const {
    std::vector<Ranked> shown;
    const std::vector<Attestation>* targets = Evidence.Targets(english);
    if (!targets) return shown;
    const std::optional<WordClass> mainClass = PartsOfSpeech.MainClass(english);
    for (const Attestation& target : *targets) {
        if (Reaches(target, DirectPath)) continue;
        // With fewer than two paths, the first path is the only one, so its own setting decides.
        if (target.PathCount() < 2 && !Paths[target.FirstPath()].showsAlone) continue;
        CandidateFacts facts = FactsOf(target, mainClass);
        facts.restricted = Restricted(target.item);
        const CandidateRank rank = RankCandidate(facts);
        // A part of speech that changed on the way is another word.
        if (rank.wordClassFit == 0) continue;
        shown.emplace_back(rank, &target);
    }
    std::stable_sort(shown.begin(), shown.end(), ByRank);
    return shown;
}

// Takes each headword's senses apart, ranks the items, then the senses by their best item, and
// builds the list again. Every sense must hold at least one item, as the front of each is read
// unchecked. Run it before FillGaps: a gap already filled has senses and would be ranked here as
// if it were direct text.
void CandidateRanking::RankDirectSenses(std::vector<Headword>& headwords, Tally& changed) const {
    for (Headword& headword : headwords) {
        if (headword.senses.empty()) continue;
        // A copy, because the items are moved away before the comparison at the end.
        const std::u32string before = headword.senses.front().items.front().text;
        const std::optional<WordClass> mainClass = PartsOfSpeech.MainClass(headword.text);
        struct RankedSense {
            Sense sense;
            CandidateRank best;
        };
        std::vector<RankedSense> senses;
        for (Sense& sense : headword.senses) {
            // Read before the items are moved out, while their labels and source order are still
            // in place.
            const std::u32string shared = SharedLabel(sense);
            std::vector<std::pair<CandidateRank, Item>> items;
            for (Item& item : sense.items) {
                CandidateFacts facts;
                facts.mainClass = mainClass;
                // A found attestation replaces all the facts, so `restricted` and the item's own
                // word class have to be set after it.
                if (const Attestation* found = Evidence.Find(headword.text, item.text)) {
                    facts = FactsOf(*found, mainClass);
                }
                facts.restricted = Restricted(item);
                // Another source may tag what this one leaves bare.
                if (auto wordClass = ItemWordClass(item, sense)) facts.wordClass = wordClass;
                items.emplace_back(RankCandidate(facts), std::move(item));
            }
            std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
                return RanksBefore(a.first, b.first);
            });
            RankedSense& ranked = senses.emplace_back();
            ranked.best = items.front().first;
            // Moving the whole sense carries its part of speech, note and rank along. Its items
            // were already moved from, so they are cleared and refilled in ranked order.
            ranked.sense = std::move(sense);
            ranked.sense.items.clear();
            for (auto& [rank, item] : items) ranked.sense.items.push_back(std::move(item));
            // "früh, zeitig adj." put the other way round becomes "zeitig, früh adj.": the label
            // leaves its word and goes to whichever is last now.
            if (!shared.empty()) {
                for (Item& item : ranked.sense.items) item.grammar.clear();
                ranked.sense.items.back().grammar = shared;
            }
        }
        std::stable_sort(
            senses.begin(), senses.end(),
            [](const RankedSense& a, const RankedSense& b) { return RanksBefore(a.best, b.best); });
        headword.senses.clear();
        // The derived sources agree on a better word than any the direct
        // dictionary gives: it comes first, with its source's label.
        Sense derived;
        // The candidates come best first, so the first that does not outrank the best direct sense
        // ends the search. A tie leaves the direct word in front, and at most two derived words
        // are taken.
        for (const Ranked& candidate : Showable(headword.text)) {
            if (!RanksBefore(candidate.first, senses.front().best) || derived.items.size() == 2) {
                break;
            }
            Item item = candidate.second->item;
            item.grammar.clear();
            derived.items.push_back(std::move(item));
            // One label serves the whole sense: that of the first candidate's first path, even
            // when the second candidate came by another.
            if (derived.sourceLabel.empty()) {
                derived.sourceLabel = Paths[candidate.second->FirstPath()].label;
            }
        }
        if (!derived.items.empty()) headword.senses.push_back(std::move(derived));
        for (RankedSense& ranked : senses) headword.senses.push_back(std::move(ranked.sense));
        // Only the text of the first alternative counts; changes further back or in labels alone
        // are not tallied.
        if (headword.senses.front().items.front().text != before) {
            changed.Add(EncodeUtf8(headword.text));
        }
    }
}

// Goes through the words of the evidence once, both to count what each path contributes and to
// fill the gaps. Words with direct senses are only counted; `headwords` may grow at its end, but
// existing entries keep their positions.
void CandidateRanking::FillGaps(std::vector<Headword>& headwords,
                                const std::unordered_set<std::u32string>& mayAdd,
                                std::vector<DerivedUse>& uses, size_t most) const {
    std::unordered_map<std::u32string, size_t> positions;
    // When two headwords have the same text, the first one keeps the position and is the one
    // filled.
    for (size_t i = 0; i < headwords.size(); ++i) positions.emplace(headwords[i].text, i);
    uses.assign(Paths.size(), {});
    for (size_t p = 0; p < Paths.size(); ++p) {
        uses[p].name = Paths[p].name;
        uses[p].label = Paths[p].label;
    }
    // In the order of the words, so that the report's examples and the
    // headwords added come the same on every run.
    std::vector<std::u32string> words = Evidence.Headwords();
    std::sort(words.begin(), words.end());
    for (const std::u32string& word : words) {
        const std::vector<Attestation>& targets = *Evidence.Targets(word);
        const auto at = positions.find(word);
        const bool direct = at != positions.end() && !headwords[at->second].senses.empty();
        for (size_t p = 0; p < Paths.size(); ++p) {
            if (std::none_of(targets.begin(), targets.end(),
                             [&](const Attestation& target) { return Reaches(target, p); })) {
                continue;
            }
            ++uses[p].candidates;
            if (!direct) continue;
            ++uses[p].shared;
            // The first alternative as it stands now, so after RankDirectSenses the agreement is
            // measured against the ranked order.
            const Item& first = headwords[at->second].senses.front().items.front();
            const Attestation* found = Evidence.Find(word, first.text);
            uses[p].firstAgrees += found && Reaches(*found, p) ? 1 : 0;
        }
        if (direct) continue;
        // These tests apply only to words that would become new headwords: they must be asked for
        // and come through the cleaning unchanged. An existing headword without senses skips them.
        if (at == positions.end() &&
            (!mayAdd.count(word) || CleanHeadwordText(word).text != word)) {
            continue;
        }
        const std::vector<Ranked> shown = Showable(word);
        if (shown.empty()) continue;
        Sense sense;
        // `most` must be at least 1, or the sense added below would have no items.
        for (size_t i = 0; i < shown.size() && sense.items.size() < most; ++i) {
            Item item = shown[i].second->item;
            item.grammar.clear();  // the sources' labels differ; none is shown
            sense.items.push_back(std::move(item));
        }
        const size_t path = shown.front().second->FirstPath();
        if (at == positions.end()) {
            // The size before the push is the index the new headword gets.
            positions.emplace(word, headwords.size());
            headwords.push_back({word, {}, false, 0, {}});
        }
        // Taken only after the push, which may move the vector's elements and leave an earlier
        // reference dangling.
        Headword& headword = headwords[positions.at(word)];
        headword.senses.push_back(std::move(sense));
        // The label goes on the headword, not on the sense, as all its text is derived; composing
        // the text then reserves room for it.
        headword.sourceLabel = Paths[path].label;
        // Only the path that names the label is credited, even when other paths gave the later
        // items.
        uses[path].filled.Add(EncodeUtf8(word));
    }
}

}  // namespace lexivane::import
