// Importing a FreeDict dictionary in dictd form (.index and .dict.dz) into
// headwords with senses.
#pragma once

#include <string>

#include "HeadwordSet.h"
#include "ImportResult.h"
#include "PartOfSpeechOrder.h"

namespace lexivane::import {

// Reads both files. Every entry the index names is parsed once, in the
// order of the dictionary file (the source's order of senses). Its
// headwords are the forms of its head line that some index key of the
// entry names; when none does, the head line's form as written. Throws
// ImportError for a file that cannot be read, an index line that breaks
// the format, or an entry outside the dictionary or not in UTF-8.
//
// A headword's senses come main sense first: the entries editors gave
// examples, notes and cross-references before the bare ones, and those
// with a translation free of usage labels ("[hist.]", "[Am.]"; a subject
// label such as "[zool.]" is none, UsageLabels.h) before those whose every
// translation has one; otherwise in the source's order. Before all of
// that, the parts of speech in `partsOfSpeech`'s order.
// With `translationLinesOnly`, an entry's definition lines are left out
// (TranslationLinesOnly, FreeDictEntry.h); `headwordCase` says how
// headwords with capitals are written (HeadwordSet.h).
ImportResult ImportFreeDict(const std::string& indexPath, const std::string& dictPath,
                            bool translationLinesOnly = false,
                            HeadwordCase headwordCase = HeadwordCase::Listed,
                            const PartOfSpeechOrder& partsOfSpeech = PartOfSpeechOrder());

// Stable-sorts each headword's senses by their rank.
void OrderSenses(std::vector<Headword>& headwords);

}  // namespace lexivane::import
