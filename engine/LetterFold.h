// A word's letters alone, as the suggestions compare words: accents folded
// (é to e, ß to ss, æ to ae, œ to oe, ç to c, ñ to n ...), case ignored,
// everything that is no letter left out. "Déjà vu" and "dejavu" fold alike,
// and so do "T-shirt" and "tshirt". The data compiler folds the headwords
// with it and the engine the typed words, so both agree.
#pragma once

#include <string>
#include <string_view>

namespace lexivane {

// The folded letters, ASCII "a".."z". Covers the Latin letters of
// Windows-1252, which every headword is written in, and of Latin
// Extended-A, which a pasted word may hold; other characters drop out.
std::string FoldedLetters(std::u16string_view text);

}  // namespace lexivane
