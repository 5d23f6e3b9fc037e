// The widest of many headwords in one font, found without measuring every
// one through the toolkit. Fitting the key column after a fresh search
// measured thousands of headwords and cost more than the lookup itself;
// most of them are far narrower than the widest and need no exact measure.
// Both faces find it so, each with its own font's advances and measure.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "FormView.h"
#include "WordSearch.h"

namespace lexivane {

// A font's advance, in pixels, of each character U+0000 … U+00FF.
using LatinAdvances = std::array<double, 256>;

// Room for rounding and a kerning pair or two: a headword whose estimate
// is this far below the widest exact width cannot be the widest.
inline constexpr double AdvanceEstimateSlack = 4.0;

// The largest `exactWidth` of the rows' headwords, and a row that has it.
// Each headword is first estimated as the sum of its characters' advances,
// read where it lies; only those whose estimate comes near the widest are
// measured exactly (and those with characters past U+00FF, always), so the
// result is the same as measuring every one, given that a text is never
// wider than its estimate plus the slack.
HeadwordWidth FindWidestHeadword(const std::vector<SearchRow>& rows, const LatinAdvances& advances,
                                 const std::function<int(std::u16string_view)>& exactWidth);

}  // namespace lexivane
