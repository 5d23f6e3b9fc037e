// Words some sources write run together: FreeDict's English-Spanish
// dictionary has "billetedebanco", "daraluz", "porlaizquierda". A token
// that is no known word is taken apart where another source writes the
// same phrase spaced, or else where the known words of the language split
// it in exactly one way into words of two letters or more, with a short
// word among the pieces (the glue is lost between "de", "la", "a" and
// their neighbours; a long token that splits into long words only is more
// often an unknown word than a phrase). The words of the language are its
// word list's and every word another source writes alone ("amoníaco" is
// no "amo nía co").
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ImportResult.h"

namespace lexivane::import {

class GluedWordRepair {
  public:
    // A word of the language, in any case.
    void AddWord(const std::u32string& word);
    // A phrase with spaces as another source writes it.
    void AddPhrase(const std::u32string& phrase);
    // The words of a Hunspell dictionary (.dic: a count, then "word/FLAGS"
    // lines), with the plural and the feminine forms its flags suggest.
    // Throws ImportError for a file that cannot be read or is not UTF-8.
    void AddHunspellWords(const std::string& path);

    // The spaced phrase a glued token stands for, or nothing.
    std::optional<std::u32string> Repair(const std::u32string& token) const;

  private:
    std::unordered_set<std::u32string> Words;
    std::unordered_map<std::u32string, std::u32string> Phrases;  // glued -> spaced
};

// Repairs the alternatives of every headword, token by token; counts the
// repaired alternatives in `repaired`.
void RepairGluedWords(std::vector<Headword>& headwords, const GluedWordRepair& repair,
                      Tally& repaired);

}  // namespace lexivane::import
