// The WordNet importer: synsets by offset, then lemmas in index order.
#include "WordNetImport.h"

#include <algorithm>
#include <sstream>
#include <unordered_map>

#include "AsciiCase.h"
#include "GrammarLabels.h"
#include "HeadwordSet.h"
#include "ImportError.h"
#include "ImportText.h"
#include "Utf8.h"
#include "WordNet.h"

namespace lexivane::import {
namespace {

// The suffixes of the data and index file names. Their order decides the order of each lemma's
// senses, and a position here also picks the map in `synsets`.
constexpr const char* PartsOfSpeech[] = {"noun", "verb", "adj", "adv"};

// Calls `parse(line, "file:line")` for every line of a file.
template <typename Parse>
void ForEachLine(const std::string& path, Parse parse) {
    std::istringstream in(ReadSourceFile(path));
    std::string line;
    size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the "\n", so a file with "\r\n" ends would otherwise leave a "\r"
        // on the last field or the gloss.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parse(line, path + ":" + std::to_string(number));
    }
}

// Turns "ice_cream" into "ice cream". A word that does not decode stops the import, since there
// would be no headword to file the sense under.
std::u32string HeadwordOf(const std::string& word, const std::string& where) {
    auto text = DecodeUtf8(word);
    if (!text) throw ImportError(where + ": word \"" + word + "\" is not valid UTF-8");
    std::replace(text->begin(), text->end(), U'_', U' ');
    return *text;
}

// One index line of a lemma, with where it was read and the synsets of
// its part of speech.
struct LemmaSenses {
    WordNetIndexLine index;
    std::string where;
    const std::unordered_map<uint32_t, Synset>* synsets = nullptr;
};

}  // namespace

ImportResult ImportWordNet(const std::string& directory) {
    ImportStats stats;
    // One map per part of speech, because an offset is a position in its own data file and may
    // recur in another. The vector gets its full size here and must not grow later: each
    // LemmaSenses keeps a pointer to one of its maps.
    std::vector<std::unordered_map<uint32_t, Synset>> synsets(std::size(PartsOfSpeech));
    std::vector<std::string> lemmas;  // in order of first appearance
    std::unordered_map<std::string, std::vector<LemmaSenses>> senses;
    for (size_t p = 0; p < std::size(PartsOfSpeech); ++p) {
        const std::string dataPath = directory + "/data." + PartsOfSpeech[p];
        ForEachLine(dataPath, [&](const std::string& line, const std::string& where) {
            if (auto synset = ParseWordNetDataLine(line, where)) {
                const uint32_t offset = synset->offset;
                synsets[p].emplace(offset, std::move(*synset));
            }
        });
        const std::string indexPath = directory + "/index." + PartsOfSpeech[p];
        // The data file has to be read before its index, so that every offset can be checked while
        // the line number is still at hand. The at() call further down relies on this check.
        ForEachLine(indexPath, [&](const std::string& line, const std::string& where) {
            auto index = ParseWordNetIndexLine(line, where);
            if (!index) return;
            ++stats.indexLines;
            for (uint32_t offset : index->offsets) {
                if (!synsets[p].contains(offset)) {
                    throw ImportError(where + ": synset " + std::to_string(offset) + " is not in " +
                                      dataPath);
                }
            }
            auto& list = senses[index->lemma];
            // An empty list means the lemma is new. A lemma found as both noun and verb is thus
            // listed once in `lemmas` and has two entries in `senses`. This must come before the
            // move below, which empties `index`.
            if (list.empty()) lemmas.push_back(index->lemma);
            list.push_back({std::move(*index), where, &synsets[p]});
        });
    }

    HeadwordSet headwords(stats);
    for (const std::string& lemma : lemmas) {
        for (const LemmaSenses& part : senses[lemma]) {
            for (uint32_t offset : part.index.offsets) {
                const Synset& synset = part.synsets->at(offset);
                // The synset spells the lemma with its case.
                std::string word = lemma;
                for (const std::string& candidate : synset.words) {
                    // Without a match the lower-case lemma stays; if several words of the synset
                    // match, the last one wins. For the lemma "mercury", a synset holding
                    // "Mercury" gives "Mercury".
                    if (AsciiLowered(candidate) == lemma) word = candidate;
                }
                ++stats.sourceEntries;
                ++stats.forms;
                Sense sense;
                sense.partOfSpeech = WordNetPartOfSpeech(synset.type);
                // A definition that is not valid UTF-8 does not stop the import: the sense is
                // added with its part of speech and no items.
                if (auto definition = DecodeUtf8(synset.definition)) {
                    sense.items.push_back({*definition, {}, {}, {}, {}});
                }
                headwords.Add(HeadwordOf(word, part.where), {sense});
            }
        }
    }
    return headwords.Finish();
}

}  // namespace lexivane::import
