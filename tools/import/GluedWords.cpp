// Taking glued words apart.
#include "GluedWords.h"

#include "ImportError.h"
#include "ImportText.h"
#include "Typography.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

// Puts the spaces back into words that were run together. A repairer is first filled through
// AddWord, AddPhrase and AddHunspellWords, which store their text in lower case; Repair then only
// reads these tables. It tries the token as a known phrase first, then counts the ways known words
// can split it, and gives up unless there is exactly one. RepairGluedWords passes the text of each
// item through Repair and carries the spaces over to the original letters.
constexpr size_t ShortestGlued = 7;
constexpr size_t ShortWord = 3;  // "de", "la", "por": the glue between words
constexpr size_t ShortestPiece = 2;

// Expects lower case: a to z, and the Latin-1 letters from 0xDF up without the division sign 0xF7.
// A token with a digit, a hyphen or a capital left in it fails here, and Repair leaves it alone.
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

}  // namespace

void GluedWordRepair::AddWord(const std::u32string& word) { Words.insert(LowerCase(word)); }

void GluedWordRepair::AddPhrase(const std::u32string& phrase) {
    if (phrase.find(U' ') == std::u32string::npos) return;
    std::u32string glued;
    for (char32_t c : LowerCase(phrase)) {
        if (c != U' ') glued.push_back(c);
    }
    // emplace keeps the first phrase when two give the same glued letters, so the order of the
    // AddPhrase calls decides.
    Phrases.emplace(glued, LowerCase(phrase));
}

void GluedWordRepair::AddHunspellWords(const std::string& path) {
    const auto text = DecodeUtf8(ReadSourceFile(path));
    if (!text) throw ImportError(path + ": not valid UTF-8");
    size_t start = text->find(U'\n');  // the first line counts the words
    while (start != std::u32string::npos && start < text->size()) {
        // The last line may lack its line break: find then gives npos, and min cuts that to the
        // end of the text.
        const size_t end = std::min(text->find(U'\n', start + 1), text->size());
        const std::u32string line = text->substr(start + 1, end - start - 1);
        start = end;
        const size_t slash = line.find(U'/');
        const std::u32string word = line.substr(0, slash);
        if (word.empty()) continue;
        AddWord(word);
        // The flags themselves are not read, only whether there are any: "gato/X" adds gato,
        // gatos, gata and gatas, a bare "gato" just itself.
        if (slash == std::u32string::npos) continue;
        AddWord(word + U"s");
        if (word.back() == U'o') {
            const std::u32string stem = word.substr(0, word.size() - 1);
            AddWord(stem + U"a");
            AddWord(stem + U"as");
        }
    }
}

std::optional<std::u32string> GluedWordRepair::Repair(const std::u32string& token) const {
    const std::u32string word = LowerCase(token);
    if (word.size() < ShortestGlued || Words.count(word)) return {};
    for (char32_t c : word) {
        if (!IsLetter(c)) return {};
    }
    // A phrase another source spells out wins without the test for a single split, and works even
    // when no words were loaded.
    if (auto phrase = Phrases.find(word); phrase != Phrases.end()) return phrase->second;
    if (Words.empty()) return {};
    // ways[i]: how many splits word[0, i) has (0, 1 or 2 for "more"), and
    // where the last piece of the one split begins.
    const size_t n = word.size();
    std::vector<int> ways(n + 1);
    std::vector<size_t> from(n + 1);
    std::vector<bool> hasShort(n + 1);
    ways[0] = 1;
    for (size_t end = 1; end <= n; ++end) {
        for (size_t begin = 0; begin + ShortestPiece <= end; ++begin) {
            // A letter alone is no word of a phrase: "e g i p cía c o".
            if (ways[begin] == 0 || !Words.count(word.substr(begin, end - begin))) continue;
            if (end - begin == n) continue;  // the whole token is no split
            // The cap keeps the count from growing with long tokens. from and hasShort are
            // overwritten by each later split, so they mean something only where ways is 1. With
            // just por, la and izquierda known, "porlaizquierda" gets ways 1 at 3, 5 and 14, with
            // from 0, 3 and 5.
            ways[end] = std::min(2, ways[end] + ways[begin]);
            from[end] = begin;
            hasShort[end] = hasShort[begin] || end - begin <= ShortWord;
        }
    }
    if (ways[n] != 1 || !hasShort[n]) return {};
    std::u32string spaced;
    // The pieces are found last to first, so each goes in at the front.
    for (size_t end = n; end > 0; end = from[end]) {
        spaced.insert(0, word.substr(from[end], end - from[end]));
        if (from[end] > 0) spaced.insert(0, U" ");
    }
    return spaced;
}

void RepairGluedWords(std::vector<Headword>& headwords, const GluedWordRepair& repair,
                      Tally& repaired) {
    for (Headword& headword : headwords) {
        for (Sense& sense : headword.senses) {
            for (Item& item : sense.items) {
                std::u32string text;
                bool changed = false;
                size_t start = 0;
                while (start <= item.text.size()) {
                    size_t end = item.text.find(U' ', start);
                    if (end == std::u32string::npos) end = item.text.size();
                    const std::u32string token = item.text.substr(start, end - start);
                    const auto spaced = repair.Repair(token);
                    // The token's own letters, capitals kept, with the spaces.
                    std::u32string piece;
                    // t moves on only for letters, so the spaced form must hold as many of them as
                    // the token: "PorLaIzquierda" becomes "Por La Izquierda".
                    for (size_t t = 0, k = 0; spaced && k < spaced->size(); ++k) {
                        piece.push_back((*spaced)[k] == U' ' ? U' ' : token[t++]);
                    }
                    if (!spaced) piece = token;
                    changed = changed || spaced.has_value();
                    if (!text.empty()) text += U' ';
                    text += piece;
                    start = end + 1;
                }
                if (!changed) continue;
                repaired.Add(EncodeUtf8(item.text) + " -> " + EncodeUtf8(text));
                item.text = std::move(text);
            }
        }
    }
}

}  // namespace lexivane::import
