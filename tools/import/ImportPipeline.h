// The whole import of one source as lexivane-import runs it: read the
// source, fit its texts into the record budget, report, write the word
// list. The command line (ImportMain.cpp) only parses the arguments.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "DerivedSourceTable.h"
#include "Format.h"
#include "mkdata/DefinitionsWriter.h"

namespace lexivane::import {

enum class SourceKind { FreeDict, WordNet };

struct ImportJob {
    SourceKind kind = SourceKind::FreeDict;
    std::string first;   // FreeDict: the .index file; WordNet: its folder
    std::string second;  // FreeDict: the .dict.dz file
    std::string out;     // the word list to write
    std::string name;    // the source's name in the report
    size_t maxLength = MaxTextLength;
    // What the distinct entry records may take: by default all the room a
    // definitions file has for them, so that every record the compiler
    // writes lies within reach.
    size_t budget = tools::RecordRoom;
    // The dictionaries beside the direct one, in order of trust: their
    // evidence ranks the direct texts and fills their gaps (SenseRanking.h).
    // FreeDict only.
    std::vector<DerivedSource> derived;
    // A Hunspell word list of the target language: its glued words are
    // taken apart (GluedWords.h). FreeDict only; empty when not used.
    std::string words;
    // WordNet's folder: its tag counts put the part of speech of an English
    // headword that is used most first (PartOfSpeechOrder.h), in the source
    // and in the FreeDict pivots, and tell which part of speech a candidate
    // translation should keep. FreeDict only; empty when not used.
    std::string wordnetCounts;
};

// A dictd dictionary's two files from the path they share: BASE.index and
// BASE.dict.dz, or BASE.dict when there is no .dict.dz.
std::pair<std::string, std::string> DictdFiles(const std::string& base);

// Prints the report to `report` and writes `job.out`. Returns false, having
// written nothing, when the texts do not fit the budget. Throws ImportError
// for a source that cannot be read or parsed, or a list that cannot be
// written.
bool RunImport(const ImportJob& job, std::ostream& report);

}  // namespace lexivane::import
