// WordNet 3.0's database files, one function per line format.
//
// data.POS, one synset a line:
//   offset lex_filenum ss_type w_cnt word lex_id [word lex_id ...] p_cnt
//   [pointers ...] [frames ...] | gloss
// w_cnt and lex_id are hexadecimal; words keep their case, join their parts
// with "_", and adjectives may end in a syntactic marker "(a)", "(p)",
// "(ip)". The gloss holds definitions and example sentences in double
// quotes, separated by "; ".
//
// index.POS, one lemma a line (lower case):
//   lemma pos synset_cnt p_cnt [ptr_symbol ...] sense_cnt tagsense_cnt
//   synset_offset [synset_offset ...]
// with the offsets in WordNet's order of senses.
//
// Both files open with licence lines that begin with two spaces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexivane::import {

struct Synset {
    uint32_t offset = 0;
    char type = 'n';                 // n, v, a, s, r
    std::vector<std::string> words;  // as written, markers removed
    std::string definition;          // the gloss without its examples
};

struct WordNetIndexLine {
    std::string lemma;
    char pos = 'n';
    std::vector<uint32_t> offsets;
};

// Nothing for a licence line; throws ImportError "file:line: what" for a
// line that breaks the format.
std::optional<Synset> ParseWordNetDataLine(std::string_view line, const std::string& where);
std::optional<WordNetIndexLine> ParseWordNetIndexLine(std::string_view line,
                                                      const std::string& where);

// The definitions of a gloss, its quoted examples left out and its TeX
// quotes made plain: "a dwelling; \"he has a house\"" -> "a dwelling",
// "(followed by `to')" -> "(followed by 'to')".
std::string GlossDefinition(std::string_view gloss);

}  // namespace lexivane::import
