// The two kinds of lookup of lexivane-lookup, on a TTranslator:
//  - the window's word search: keep only A-Z and a-z; nothing left, or more
//    than 30 letters, means no lookup; otherwise look the lower-cased word
//    up padded with spaces to each length from its own up to 30 and keep
//    the results whose translation is not empty, in order;
//  - an exact lookup: one Translate of the word as given, with its result
//    code and every stored result, empty translations included.
// A lookup that raises ends the word's lookup; what was gathered before it
// is kept together with the error text.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Translator.h"

namespace lexivane::tools {

struct WordResult {
    std::u16string word;  // cleaned (search) or as given (exact)
    std::vector<std::pair<std::u16string, std::u16string>> rows;
    std::optional<int32_t> code;  // exact lookups that ended normally
    std::optional<std::string> error;
};

// Letters A-Z and a-z of `word`, in order.
std::u16string CleanWord(std::u16string_view word);

WordResult SearchWord(TTranslator& translator, std::u16string_view word);
WordResult LookUpExactly(TTranslator& translator, std::u16string_view word);

}  // namespace lexivane::tools
