// How the word-list harnesses read their input: the first byte picks
// whether bad lines are dropped (bit 0) or fatal, the rest is the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "WordList.h"

namespace lexivane::fuzz {

inline constexpr const char* FuzzedListName = "fuzz.txt";

// The list, or nothing when the reader refused it. A refusal must name
// "fuzz.txt:line"; any other outcome aborts, as a finding.
std::optional<tools::WordList> ReadFuzzedWordList(const uint8_t* data, size_t size);

}  // namespace lexivane::fuzz
