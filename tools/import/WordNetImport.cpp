// The WordNet importer: synsets by offset, then lemmas in index order.
#include "WordNetImport.h"

#include <fstream>
#include <unordered_map>

#include "GrammarLabels.h"
#include "HeadwordSet.h"
#include "ImportError.h"
#include "Utf8.h"
#include "WordNet.h"

namespace lexivane::import {
namespace {

constexpr const char* PartsOfSpeech[] = {"noun", "verb", "adj", "adv"};

// Calls `parse(line, "file:line")` for every line of a file.
template <typename Parse>
void ForEachLine(const std::string& path, Parse parse) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ImportError(path + ": cannot open the file");
    std::string line;
    size_t number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parse(line, path + ":" + std::to_string(number));
    }
    if (in.bad()) throw ImportError(path + ": read error");
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::u32string HeadwordOf(const std::string& word, const std::string& where) {
    auto text = DecodeUtf8(word);
    if (!text) throw ImportError(where + ": word \"" + word + "\" is not valid UTF-8");
    for (char32_t& c : *text) {
        if (c == U'_') c = U' ';
    }
    return *text;
}

}  // namespace

ImportResult ImportWordNet(const std::string& directory) {
    ImportStats stats;
    HeadwordSet headwords(stats);
    for (const char* pos : PartsOfSpeech) {
        const std::string dataPath = directory + "/data." + pos;
        std::unordered_map<uint32_t, Synset> synsets;
        ForEachLine(dataPath, [&](const std::string& line, const std::string& where) {
            if (auto synset = ParseWordNetDataLine(line, where)) {
                const uint32_t offset = synset->offset;
                synsets.emplace(offset, std::move(*synset));
            }
        });

        const std::string indexPath = directory + "/index." + pos;
        ForEachLine(indexPath, [&](const std::string& line, const std::string& where) {
            const auto index = ParseWordNetIndexLine(line, where);
            if (!index) return;
            ++stats.indexLines;
            for (uint32_t offset : index->offsets) {
                const auto found = synsets.find(offset);
                if (found == synsets.end()) {
                    throw ImportError(where + ": synset " + std::to_string(offset) +
                                      " is not in " + dataPath);
                }
                const Synset& synset = found->second;
                // The synset spells the lemma with its case.
                std::string word = index->lemma;
                for (const std::string& candidate : synset.words) {
                    if (Lower(candidate) == index->lemma) word = candidate;
                }
                ++stats.sourceEntries;
                ++stats.forms;
                Sense sense;
                sense.partOfSpeech = WordNetPartOfSpeech(synset.type);
                if (auto definition = DecodeUtf8(synset.definition)) {
                    sense.items.push_back({*definition, {}, {}, {}});
                }
                headwords.Add(HeadwordOf(word, where), {sense});
            }
        });
    }
    return headwords.Finish();
}

}  // namespace lexivane::import
