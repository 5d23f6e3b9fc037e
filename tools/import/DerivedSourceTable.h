// The kinds of derived source an import may weigh beside its direct
// dictionary, one row each: the options that name one, the label its texts
// get by default, and whether it may give a headword a text on its own. A
// new kind is a row here and a reader in ImportPipeline.cpp.
#pragma once

#include <span>
#include <string>

namespace lexivane::import {

enum class DerivedKind {
    Inverse,        // a target-to-English dictionary, read backwards
    Apertium,       // an Apertium English-to-target lexicon
    Pivot,          // English to a pivot language, then the pivot to the target
    ReversedPivot,  // English to a pivot language, then the target to it read backwards
    ApertiumPivot,  // Apertium lexicons: English to a pivot language, and it to the target
};

struct DerivedKindRow {
    DerivedKind kind;
    // The option that begins a source of this kind: its dictionary, or the
    // English-to-pivot dictionary of a pivot ("--pivot-via").
    const char* firstOption;
    // A pivot's second dictionary; null for a source of one.
    const char* secondOption;
    const char* labelOption;
    const char* defaultLabel;
    // Whether a candidate it alone leads to is shown: only a source whose
    // texts alone were right at least 85 % of the time on the gold set of
    // first senses (scripts/translation-quality.py). The others only add
    // weight to what other sources bring.
    bool showsAlone;
    // Its lines of the usage text, each after the option's column.
    const char* help;
};

std::span<const DerivedKindRow> DerivedKinds();
const DerivedKindRow& RowOf(DerivedKind kind);

// One derived source of an import, in the job's order of trust.
struct DerivedSource {
    DerivedKind kind = DerivedKind::Inverse;
    std::string first;   // a dictd BASE (BASE.index, BASE.dict.dz) or a printed lexicon
    std::string second;  // a pivot's dictionary from or to the target
    std::string label;
};

}  // namespace lexivane::import
