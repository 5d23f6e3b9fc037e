// See FormTexts.h.
#include "FormTexts.h"

namespace lexivane {

// Builds the strings shown around the result list by plain concatenation, returning a new string
// each time. The suggestions heading extends the nothing-found sentence, while the unavailable
// heading spells that sentence out itself, so a change of its wording has to be made in both.
std::u16string LanguageHint(const Language& language) {
    // The place is a pointer difference, so `language` must be an element of Languages itself, not
    // a copy. The first element gives 0, hence the digit 1.
    const std::size_t place = static_cast<std::size_t>(&language - Languages.data());
    std::u16string hint(language.name,
                        language.name + std::char_traits<char>::length(language.name));
    hint += u" (Alt+";
    hint += static_cast<char16_t>(u'1' + place);
    hint += u')';
    return hint;
}

std::u16string NothingBeginsWith(const std::u16string& word) {
    return u"Nothing begins with \u201C" + word + u"\u201D.";
}

std::u16string SuggestionsHeading(const std::u16string& word) {
    return NothingBeginsWith(word) + u" Did you mean:";
}

std::u16string BaseFormLine(const std::u16string& word, const std::u16string& headword) {
    return word + u" \u2192 " + headword;
}

std::u16string SuggestionsUnavailableHeading(const std::u16string& word) {
    return u"Nothing begins with \u201C" + word +
           u"\u201D. (Suggestions are unavailable: their file is missing or damaged.)";
}

std::u16string SuggestionLine(const SearchRow& suggestion) {
    std::u16string line = suggestion.first + u" \u2014 " + suggestion.second;
    // Characters are replaced one for one, so a CR LF pair becomes two spaces.
    for (char16_t& c : line) {
        if (c == u'\n' || c == u'\r') c = u' ';
    }
    return line;
}

}  // namespace lexivane
