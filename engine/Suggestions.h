// Suggestions: headwords offered when a typed word lists nothing, best
// first, from three sources in this order:
//  - the same letters: headwords whose letters alone (LetterFold.h) are the
//    typed word's: "icecream" offers "ice cream", "tshirt" "T-shirt";
//  - base forms: "went" offers "go", "mice" "mouse" (BaseForms.h);
//  - close spellings: "recieve" offers "receive" (CloseSpellings.h),
//    nearest first, then the commonest.
// Only headwords with a translation in the chosen language are offered,
// each once, the typed word's own headword never, at most MaxSuggestions.
//
// The Suggester reads the files that belong with the translator's
// definitions file (SuggestionFormat.h) when it is first asked, and again
// when the language changes or the files may have changed. Without a keys
// file that belongs with the definitions file (missing, damaged, of another
// compile) there are no suggestions, and Available says so; it is tried
// again once either file changes. A headword whose entry in the index
// image is another headword (a damaged record) is not offered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BaseForms.h"
#include "SuggestionKeys.h"
#include "Translator.h"

namespace lexivane {

inline constexpr size_t MaxSuggestions = 8;

enum class SuggestionSource {
    SameLetters,
    BaseForm,
    CloseSpelling,
};

struct Suggestion {
    std::u16string headword;
    std::u16string text;  // the translation in the chosen language
    SuggestionSource source = SuggestionSource::SameLetters;
};

class Suggester {
  public:
    // The suggestions for `typed` (any text: its letters are folded) in the
    // language of the translator's definitions file, whose texts it reads.
    // A translation that cannot be read (corrupt data) leaves its headword
    // out.
    std::vector<Suggestion> Suggest(TTranslator& translator, std::u16string_view typed);

    // Whether the translator's language has a keys file that can be used,
    // so that finding no suggestion means there is none.
    bool Available(const TTranslator& translator);

    // The headword `typed` is an inflection of: the first of its base forms
    // (BaseForms.h) that is a headword with a translation in the language,
    // other than `typed` itself; none when there is none. "mice" gives
    // "mouse" whatever else begins with "mice".
    std::optional<Suggestion> BaseFormOf(TTranslator& translator, std::u16string_view typed);

  private:
    // Size and last write of the keys file and of the definitions file.
    using FileState = std::pair<uintmax_t, std::filesystem::file_time_type>;
    using FilesState = std::pair<FileState, FileState>;
    static FilesState StateOf(const std::filesystem::path& definitionsFile);
    // The keys for `typed`'s letters, read when needed; none when it has no
    // key or the language no suggestion files.
    SuggestionKeys* KeysFor(TTranslator& translator, const std::string& key);
    void Refresh(const std::filesystem::path& definitionsFile);

    std::optional<std::filesystem::path> OpenedFor;
    FilesState FailedState;  // when Keys is none
    std::optional<SuggestionKeys> Keys;
    BaseForms Forms;
};

}  // namespace lexivane
