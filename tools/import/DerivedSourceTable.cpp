// The rows of the derived sources.
#include "DerivedSourceTable.h"

#include <iterator>

namespace lexivane::import {
namespace {

// One row for each DerivedKind. Pivot and ReversedPivot share their first option and their label
// option, so "--pivot-via" alone does not settle the kind; the second option does. Apertium is the
// one kind whose texts may be shown alone.
constexpr DerivedKindRow Rows[] = {
    {DerivedKind::Inverse, "--inverse", nullptr, "--inverse-label", "[reversed]", false,
     "(freedict) a target-to-English dictionary BASE.index and\n"
     "BASE.dict.dz, read backwards"},
    {DerivedKind::Apertium, "--apertium", nullptr, "--apertium-label", "[Apertium]", true,
     "(freedict) an Apertium English-to-target bilingual\n"
     "dictionary as lt-print prints it"},
    {DerivedKind::Pivot, "--pivot-via", "--pivot", "--pivot-label", "[via pivot]", false,
     "(freedict) English to a pivot language, and the pivot\n"
     "language to the target"},
    {DerivedKind::ReversedPivot, "--pivot-via", "--pivot-reversed", "--pivot-label", "[via pivot]",
     false,
     "(freedict) or the target to the pivot language, read\n"
     "backwards"},
    {DerivedKind::ApertiumPivot, "--apertium-pivot-via", "--apertium-pivot",
     "--apertium-pivot-label", "[via Apertium]", false,
     "(freedict) Apertium dictionaries from English to a\n"
     "pivot language and from it to the target, printed by\n"
     "lt-print"},
};

}  // namespace

// The rows are constants with static storage, so the span stays valid for the whole run.
std::span<const DerivedKindRow> DerivedKinds() { return Rows; }

// Searches by kind, so the rows need not follow the order of the enumerators. The return after the
// loop serves a kind without a row, and none of the five is one.
const DerivedKindRow& RowOf(DerivedKind kind) {
    for (const DerivedKindRow& row : Rows) {
        if (row.kind == kind) return row;
    }
    return Rows[0];
}

}  // namespace lexivane::import
