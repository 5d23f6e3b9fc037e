// Which headwords the window's word search can list, and what must be
// typed to list them. The search keeps only the letters A-Z and a-z of
// what is typed, lower-cases them and looks the word up padded with spaces
// to every length up to 30. The first three characters pick the bucket by
// their letter codes (a non-letter and a padding space both count 0), and
// a result row shows the typed letters, padded, in place of the
// headword's first three characters. So a headword of at most 30
// characters is listed by typing its first k letters (k = 1, 2 or 3) when
// those are ASCII letters and its characters after them up to the third
// are neither letters nor backslashes: "go-ahead" by typing "go",
// "ice cream" by typing "ice". A non-letter before a letter among the first
// three ("a-b", "3-D", "'hood") makes a headword unreachable by design.
#pragma once

#include <string>
#include <string_view>

namespace lexivane::import {

enum class Reach {
    Reachable,
    LongerThan30,
    NonLetterInFirstThree,
};

struct Reachability {
    Reach reach = Reach::NonLetterInFirstThree;
    std::u16string typed;  // the fewest letters that list it, lower case
};

Reachability FindReachability(std::u16string_view headword);

// The headword as its result row shows it when `typed` lists it: the typed
// letters padded with spaces to three characters (or to the headword's
// length when shorter), then the headword from its fourth character on.
std::u16string ShownHeadword(std::u16string_view headword, std::u16string_view typed);

}  // namespace lexivane::import
