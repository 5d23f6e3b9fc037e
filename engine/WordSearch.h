// The word search, as the window runs it on what is typed, and what follows
// from it for a headword: which typed letters list it and how its row shows
// it. The window, the command-line lookup, the coverage check and the
// benchmarks all call these, so they list the same rows.
//
// A search keeps only the letters A-Z and a-z of what is typed, lower-cases
// them and looks the word up padded with spaces to every length from its own
// up to MaxWordLength (no lookup when it is longer), listing the results
// whose translation is not empty: shortest headwords first, those of one
// length in the order the index stores them.
//
// The first three characters pick the bucket by their letter codes
// (BucketHash.h: letters without case, the backslash 1, a padding space and
// every other character 0), and a listed row shows the typed letters, padded,
// in place of the headword's first three characters; from the fourth on the
// headword must begin with the typed letters exactly. So typing the letters
// T lists a headword whose length lies between T's and MaxWordLength when
// its characters up to the third are T's (in either case) followed by
// characters of code 0, and its characters from the fourth up to T's length
// are T's own: "go-ahead" is listed by typing "go", "ice cream" by "ice";
// "a-b", "3-D" and "'hood" by nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Translator.h"

namespace lexivane {

// One listed row: the headword as shown, and its translation.
using SearchRow = std::pair<std::u16string, std::u16string>;

// Whether `c` is one of the letters the word box keeps: A-Z or a-z.
bool IsPlainLetter(char16_t c);

// The letters A-Z and a-z of `typed`, in order; digits, spaces, punctuation
// and accented letters all go.
std::u16string PlainLetters(std::u16string_view typed);

// What the search looks up for `typed`: its plain letters, lower case.
std::u16string SearchedLetters(std::u16string_view typed);

// Appends the rows that typing `typed` lists. A lookup that raises ends the
// search: the rows of the passes before it stay appended and the exception
// propagates.
//
// The definitions file is checked for changes once, before the first pass,
// not before each of the up to 30 lookups: the passes are one answer to one
// keystroke, and a file rewritten while they run is no more seen by a check
// between two of them than by the next keystroke's search, which checks
// again. A check is a system call; on a search of a few rows, one for each
// pass cost more than all the rest of the work.
void SearchWord(TTranslator& translator, std::u16string_view typed, std::vector<SearchRow>& rows);

// Called with each row as the search lists it; the texts are the
// translator's own, valid during the call only.
using RowSink = std::function<void(std::u16string_view headword, std::u16string_view translation)>;

// SearchWord handing the rows to `sink` as each lookup's are listed instead
// of keeping them: a caller that only passes them on copies nothing. The
// rows of a lookup that raises are not handed on, as they are not appended.
void SearchWord(TTranslator& translator, std::u16string_view typed, const RowSink& sink);

// SearchWord's passes for `searched` (SearchedLetters of what was typed, not
// empty), on a translator whose definitions file the caller has just
// checked for this search (TTranslator::CheckDefinitionFile).
void ListPasses(TTranslator& translator, std::u16string_view searched,
                std::vector<SearchRow>& rows);
void ListPasses(TTranslator& translator, std::u16string_view searched, const RowSink& sink);

// Whether typing `typed`, given as SearchedLetters gives it, lists
// `headword`.
bool SearchLists(std::u16string_view typed, std::u16string_view headword);

enum class Reach {
    Reachable,
    TooLong,  // longer than MaxWordLength
    NonLetterInFirstThree,
};

struct Reachability {
    Reach reach = Reach::NonLetterInFirstThree;
    std::u16string typed;  // the fewest letters that list it, lower case
};

// What must be typed to list `headword`: at most its first three letters.
Reachability FindReachability(std::u16string_view headword);

// The headword as its row shows it when `typed` lists it: the typed letters
// padded with spaces to three characters (or to the headword's length when
// shorter), then the headword from its fourth character on.
std::u16string ShownHeadword(std::u16string_view headword, std::u16string_view typed);

}  // namespace lexivane
