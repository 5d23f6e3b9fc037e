// Verb senses the sources file under "X sth.", "X sb." or "X oneself"
// rather than under the bare verb: "enjoy sth." holds "genießen" while
// "enjoy" holds only "Hab Spaß!". A reader looks up "enjoy".
#pragma once

#include <vector>

#include "ImportResult.h"
#include "PartOfSpeechOrder.h"

namespace lexivane::import {

// Whether a sense translates a verb: its part of speech or a grammar label
// of one of its items says so ("v.", "vt.", "vi.", "vr.").
bool IsVerbSense(const Sense& sense);

// Gives each bare headword X the verb senses of its forms "X sth.", "X sb.",
// "X sth./sb.", "X sb./sth.", "X oneself", "X sth. to sb.", "X sb. to do"
// and the like, making X when the source
// lacks it: its own entry may hold only a narrow sense ("believe":
// "wähnen", to believe wrongly), and the ranking of all candidates
// (SenseRanking.h) finds the main one among them. The forms keep their
// own senses. Alternatives X already has are left out. The senses given
// rank where X's verbs do in `partsOfSpeech`. Counts the headwords given
// senses in `stats.verbFormsMerged`.
void GiveBareVerbsTheirFormsSenses(std::vector<Headword>& headwords,
                                   const PartOfSpeechOrder& partsOfSpeech, ImportStats& stats);

}  // namespace lexivane::import
