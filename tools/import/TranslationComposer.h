// Composing the one-line text a reader sees beside a headword: senses in
// order separated by "; ", alternatives by ", ", short labels where room
// allows. A text is at most a given number of characters (MaxTextLength of
// Format.h in the data; less when the definitions file runs short of room). When it is too long,
// it first loses its usage labels, then its grammar labels, then whole
// senses: it keeps the first sense of each part of speech, then the second
// of each, and so on, as many as fit; only a first sense that alone is too
// long is cut, after its last whole alternative or word, with "..." to
// show the cut (inside its first word only when that word alone is too
// long).
// The part of speech of the English headword stays: it is short, and it
// says which senses follow.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Sense.h"

namespace lexivane::import {

enum class LabelDetail {
    All,      // grammar and usage labels
    Grammar,  // grammar labels
    None,     // the translations alone (and the parts of speech)
};

std::u32string RenderSenses(const std::vector<Sense>& senses, LabelDetail detail);

struct ComposedText {
    std::u32string text;
    LabelDetail detail = LabelDetail::All;
    size_t sensesDropped = 0;
    size_t partsOfSpeechDropped = 0;  // of which no sense is left
    bool cutInsideSense = false;

    bool Shortened() const {
        return detail != LabelDetail::All || sensesDropped > 0 || cutInsideSense;
    }
};

// The fullest rendering of `senses` that fits `maxLength` characters.
ComposedText ComposeTranslation(const std::vector<Sense>& senses, size_t maxLength);

}  // namespace lexivane::import
