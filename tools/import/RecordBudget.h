// Fitting a language's texts into its definitions file. Entry records must
// lie at or below stored offset 0xFFFFFF, so the records of one language
// have about 16 MiB (RecordRoom, DefinitionsWriter.h). Records with the
// same text can all be shared (the compiler does so when a copy in every
// bucket would not fit), so only distinct texts count. When they do not
// fit, the longest texts are shortened (TranslationComposer.h) to a common
// cap, the largest that fits.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Format.h"
#include "ImportResult.h"
#include "TranslationComposer.h"

namespace lexivane::import {

// Bytes of one entry record holding `text`: an empty first text (its length
// byte), the length byte of the translation and its 16-bit words at two
// characters each (", " and "; " are a single code). The compiler lets the
// 7-byte head of a record overlap the record before, and packs frequent
// letter groups three to a word, so this bounds the real size from above.
size_t EstimatedRecordBytes(std::u32string_view text);

struct FittedTexts {
    std::vector<ComposedText> texts;  // one per headword, same order
    size_t cap = MaxTextLength;       // the longest a text may be
    size_t estimatedBytes = 0;        // of the distinct records
    size_t shortenedForBudget = 0;    // texts the cap made shorter
    bool fits = true;                 // false when even the smallest cap does not fit
};

// Composes each headword's text within `maxLength`; when the distinct
// records would take more than `budget` bytes, lowers the cap until they
// fit (not below `minimumCap`).
FittedTexts FitTexts(const std::vector<Headword>& headwords, size_t maxLength, size_t budget,
                     size_t minimumCap = 40);

}  // namespace lexivane::import
