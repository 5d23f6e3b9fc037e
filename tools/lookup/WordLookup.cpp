// Word search and exact lookup over TTranslator, as the window does them.
#include "WordLookup.h"

#include <algorithm>
#include <exception>

namespace lexivane::tools {
namespace {

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

std::u16string LowerAscii(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return text;
}

// Results 1..ResultsCount that can be read (a lookup that overflowed the
// store leaves the count one above it).
int32_t ReadableResults(const TTranslator& translator) {
    return std::min(translator.ResultsCount(), MaxResults);
}

}  // namespace

std::u16string CleanWord(std::u16string_view word) {
    std::u16string letters;
    std::copy_if(word.begin(), word.end(), std::back_inserter(letters), IsAsciiLetter);
    return letters;
}

WordResult SearchWord(TTranslator& translator, std::u16string_view word) {
    WordResult result;
    result.word = CleanWord(word);
    if (result.word.empty() || result.word.size() > static_cast<size_t>(MaxWordLength)) {
        return result;
    }
    std::u16string padded = LowerAscii(result.word);
    for (size_t n = padded.size(); n <= static_cast<size_t>(MaxWordLength); ++n, padded += u' ') {
        try {
            if (translator.Translate(padded) != TranslateResult::Found) continue;
            for (int32_t j = 1; j <= translator.ResultsCount(); ++j) {
                std::u16string translation = translator.GetTranslation(j);
                if (!translation.empty())
                    result.rows.emplace_back(translator.GetKword(j), std::move(translation));
            }
        } catch (const std::exception& error) {
            result.error = error.what();
            return result;
        }
    }
    return result;
}

WordResult LookUpExactly(TTranslator& translator, std::u16string_view word) {
    WordResult result;
    result.word = std::u16string(word);
    try {
        result.code = static_cast<int32_t>(translator.Translate(word));
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    for (int32_t j = 1; j <= ReadableResults(translator); ++j) {
        result.rows.emplace_back(translator.GetKword(j), translator.GetTranslation(j));
    }
    return result;
}

}  // namespace lexivane::tools
