// The coverage check of the built data: every headword of a source that
// the word search can reach must be listed, with a non-empty translation,
// when its letters are typed. The check types them (WordSearch.h) into
// the real engine, over the real index image and definitions file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ImportResult.h"
#include "Translator.h"

namespace lexivane::import {

struct LanguageCoverage {
    size_t headwords = 0;  // every headword of the source
    // Unreachable by design:
    size_t longerThan30 = 0;
    size_t nonLetterInFirstThree = 0;
    // Reachable, but with nothing that could be listed:
    size_t noTranslationInSource = 0;
    size_t cannotBeStored = 0;  // characters beyond Windows-1252, too long
    // The rest:
    size_t reachable = 0;
    size_t listed = 0;
    size_t lookupErrors = 0;           // searches that raised
    std::vector<std::string> missing;  // the first few not listed (UTF-8)

    double Percent() const { return reachable == 0 ? 100.0 : 100.0 * listed / reachable; }
};

// `translator` has the language's definitions file open.
LanguageCoverage CheckCoverage(TTranslator& translator, const ImportResult& source);

// How much of a definitions file's room for entry records is used.
struct RecordUse {
    size_t fileBytes = 0;
    uint32_t lastRecordOffset = 0;  // highest stored offset of a record
};

// Reads the file's directory and entry tables. Throws ImportError for a
// file that cannot be read or whose directory or tables lie outside it.
RecordUse MeasureRecordUse(const std::string& path);

}  // namespace lexivane::import
