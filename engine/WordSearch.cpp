// See WordSearch.h.
#include "WordSearch.h"

#include <algorithm>

#include "AsciiCase.h"
#include "BucketHash.h"
#include "Format.h"

namespace lexivane {
namespace {

constexpr size_t LongestWord = static_cast<size_t>(MaxWordLength);

// The results of the last lookup whose translation is not empty.
void HandListed(const TTranslator& translator, const RowSink& sink) {
    // Results are numbered from 1. The strings belong to the translator and last until its next
    // lookup, so a sink must take what it needs before it returns.
    for (int32_t j = 1; j <= translator.ResultsCount(); ++j) {
        const std::u16string& translation = translator.GetTranslation(j);
        if (!translation.empty()) sink(translator.GetKword(j), translation);
    }
}

RowSink AppendTo(std::vector<SearchRow>& rows) {
    // Holds the vector by reference, so the vector must outlive the sink.
    return [&rows](std::u16string_view headword, std::u16string_view translation) {
        rows.emplace_back(headword, translation);
    };
}

}  // namespace

bool IsPlainLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

std::u16string PlainLetters(std::u16string_view typed) {
    std::u16string letters;
    letters.reserve(typed.size());
    // Anything but A to Z and a to z is dropped, not replaced: "co-op 2" becomes "coop".
    std::copy_if(typed.begin(), typed.end(), std::back_inserter(letters), IsPlainLetter);
    return letters;
}

std::u16string SearchedLetters(std::u16string_view typed) {
    return AsciiLowered(PlainLetters(typed));
}

void SearchWord(TTranslator& translator, std::u16string_view typed, std::vector<SearchRow>& rows) {
    SearchWord(translator, typed, AppendTo(rows));
}

void SearchWord(TTranslator& translator, std::u16string_view typed, const RowSink& sink) {
    const std::u16string word = SearchedLetters(typed);
    // Without a letter to search for, the definitions file is not even looked at.
    if (word.empty()) return;
    // One look serves all the passes, which then belong to the same state of the file.
    translator.CheckDefinitionFile();
    ListPasses(translator, word, sink);
}

void ListPasses(TTranslator& translator, std::u16string_view searched,
                std::vector<SearchRow>& rows) {
    ListPasses(translator, searched, AppendTo(rows));
}

void ListPasses(TTranslator& translator, std::u16string_view searched, const RowSink& sink) {
    std::u16string word(searched);
    // Pass n lists the headwords of exactly n characters. Every pass looks
    // in the same bucket (padding spaces hash as absent characters), so a
    // bucket without entries has none for any pass, and once a pass has
    // been inside the bucket's lengths, the first outside them is past its
    // longest headword: the passes after it would list nothing.
    bool reachedBucketLengths = false;
    // The word grows by one space per pass: "cat" is looked up as three characters, then as "cat"
    // with one space, and so on up to LongestWord. A word already longer than that gets no pass.
    for (size_t n = word.size(); n <= LongestWord; ++n, word.push_back(u' ')) {
        const TranslateResult result = translator.Translate(word, TTranslator::FileChecked{});
        if (result == TranslateResult::Found) HandListed(translator, sink);
        if (result == TranslateResult::NoBucketEntries) return;
        if (result == TranslateResult::LengthOutOfRange) {
            // Before the lengths are reached, the word may just be too short still. For "cat" in a
            // bucket of lengths 5 to 9, passes 3 and 4 go on, 5 to 9 look inside, and 10 ends the
            // search.
            if (reachedBucketLengths) return;
        } else {
            // NoMatch counts as well as Found, since both mean that the length lay within the
            // bucket's range.
            reachedBucketLengths = true;
        }
    }
}

// Foretells from the letters alone whether a search for `typed` would list `headword`, without a
// translator. `typed` must already be in the form SearchedLetters gives, as it is compared
// unchanged.
bool SearchLists(std::u16string_view typed, std::u16string_view headword) {
    if (typed.empty() || typed.size() > headword.size() || headword.size() > LongestWord) {
        return false;
    }
    for (size_t i = 0; i < std::min(BucketPrefixLength, headword.size()); ++i) {
        // Letters not typed yet count as the padding spaces that ListPasses adds, so a short word
        // does not match just any character in those places.
        const char16_t looked = i < typed.size() ? typed[i] : u' ';
        if (LetterCode(headword[i]) != LetterCode(looked)) return false;
    }
    // Past the bucket prefix the characters must be equal, not merely share a letter code. The
    // size test above keeps headword[i] in range.
    for (size_t i = BucketPrefixLength; i < typed.size(); ++i) {
        if (headword[i] != typed[i]) return false;
    }
    return true;
}

Reachability FindReachability(std::u16string_view headword) {
    Reachability found;
    if (headword.size() > LongestWord) {
        found.reach = Reach::TooLong;
        return found;
    }
    const size_t head = std::min(BucketPrefixLength, headword.size());
    // Tries the shortest typing first and stops at the first character that is not a plain letter,
    // as that cannot be typed. Going past the bucket prefix is pointless: more letters only add
    // conditions to SearchLists.
    for (size_t k = 1; k <= head && IsPlainLetter(headword[k - 1]); ++k) {
        const std::u16string typed = AsciiLowered(headword.substr(0, k));
        if (SearchLists(typed, headword)) {
            found.reach = Reach::Reachable;
            found.typed = typed;
            return found;
        }
    }
    return found;
}

// The first characters come from what was typed and the rest from the headword: "hou" and "House"
// show "house".
std::u16string ShownHeadword(std::u16string_view headword, std::u16string_view typed) {
    const size_t head = std::min(BucketPrefixLength, headword.size());
    std::u16string shown(typed.substr(0, head));
    // Pads when fewer letters were typed than the head holds: "a" with a three-character headword
    // shows "a" and two spaces.
    shown.resize(head, u' ');
    shown += headword.substr(head);
    return shown;
}

}  // namespace lexivane
