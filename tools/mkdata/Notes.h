// A tally of what the compiler changed or left out on the way from the word
// lists to the data files, for the report: how often each kind of change
// happened and where it happened first.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace lexivane::tools {

enum class NoteKind {
    JoinedRepeats,       // a repeated headword: translations joined with "; "
    TypographicToAscii,  // curly quotes, dashes, ellipsis in a translation
    SpaceAfterComma,     // a space inserted after a "," or ";"
    Shortened,           // a translation cut to MaxTextLength characters
    ControlToSpace,      // a control character that cannot be packed
    DroppedLine,         // a line that could not be represented (--drop-bad)
    Unreachable,         // a headword typing cannot reach (leading space, NUL)
    ListedLowerCase,     // capitals in the first three characters, listed lowered
};
inline constexpr size_t NoteKindCount = 8;

std::string Describe(NoteKind kind);

struct NoteTally {
    size_t count = 0;
    std::string firstAt;  // "file:line" of the first occurrence
};

class Notes {
  public:
    void Add(NoteKind kind, const std::string& location, size_t times = 1);
    void Merge(const Notes& other);
    const NoteTally& Tally(NoteKind kind) const { return Tallies[static_cast<size_t>(kind)]; }

  private:
    std::array<NoteTally, NoteKindCount> Tallies;
};

}  // namespace lexivane::tools
