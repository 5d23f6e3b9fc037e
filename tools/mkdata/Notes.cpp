// Descriptions and bookkeeping of the compiler's notes.
#include "Notes.h"

#include "Format.h"

namespace lexivane::tools {

// Holds the report's wording for each kind of note and counts how often each occurred, with the
// place of the first. A kind's enum value is its index into the tallies, and merging goes through
// Add, so both follow the same rule for the first place.
std::string Describe(NoteKind kind) {
    switch (kind) {
        case NoteKind::JoinedRepeats:
            return "repeated headwords, translations joined";
        case NoteKind::TypographicToAscii:
            return "typographic quotes, dashes or ellipses made ASCII";
        case NoteKind::SpaceAfterComma:
            return "spaces inserted after a comma or semicolon";
        case NoteKind::Shortened:
            return "translations shortened to " + std::to_string(MaxTextLength) + " characters";
        case NoteKind::ControlToSpace:
            return "control characters that cannot be packed, made spaces";
        case NoteKind::DroppedLine:
            return "lines dropped as unrepresentable";
        case NoteKind::Unreachable:
            return "headwords typing cannot reach (a leading space or a NUL)";
        case NoteKind::ListedLowerCase:
            return "headwords listed with their first three characters in lower case";
    }
    return "?";
}

void Notes::Add(NoteKind kind, const std::string& location, size_t times) {
    // Keeps a change that happened zero times from leaving a location beside a count of 0.
    if (times == 0) return;
    NoteTally& tally = Tallies[static_cast<size_t>(kind)];
    if (tally.count == 0) tally.firstAt = location;
    tally.count += times;
}

void Notes::Merge(const Notes& other) {
    for (size_t k = 0; k < NoteKindCount; ++k) {
        // The place already held wins, so merge order matters: 2 from a:3 merged with 5 from b:1
        // gives 7, first at a:3.
        Add(static_cast<NoteKind>(k), other.Tallies[k].firstAt, other.Tallies[k].count);
    }
}

}  // namespace lexivane::tools
