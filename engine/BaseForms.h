// The base forms of a typed English word, as keys (LetterFold.h): "went"
// gives "go", "children" "child", "studies" "study", "running" "run". All
// seven dictionaries are keyed by English headwords, so one English
// morphology serves every language.
//
// Two sources, in this order: the inflections no rule explains, from the
// base forms file (SuggestionFormat.h), which the data compiler makes from
// WordNet's exception lists; then WordNet's regular detachment rules (a
// suffix taken off, another put on), which need no data. Whether a form is
// a headword is for the caller to find out.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexivane {

class BaseForms {
  public:
    // No exceptions, only the rules.
    BaseForms() = default;

    // Reads the base forms file; a missing or damaged one gives no
    // exceptions, and the rules still apply.
    static BaseForms Open(const std::filesystem::path& path);

    // The base forms of `word` (a key), exceptions first, then the forms the
    // rules make; each once, `word` itself never.
    std::vector<std::string> Of(std::string_view word) const;

    size_t ExceptionCount() const { return Exceptions.size(); }

  private:
    // (inflected form, base form), sorted.
    std::vector<std::pair<std::string, std::string>> Exceptions;
};

}  // namespace lexivane
