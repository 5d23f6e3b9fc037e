// See WidestHeadword.h.
#include "WidestHeadword.h"

#include <limits>

namespace lexivane {
namespace {

// An infinite estimate never falls below the cut-off, so a headword with a character past the
// table is always measured exactly.
constexpr double Unknown = std::numeric_limits<double>::infinity();

double Estimate(const LatinAdvances& advances, std::u16string_view text) {
    double width = 0;
    for (char16_t c : text) {
        if (c > 0xFF) return Unknown;
        width += advances[c];
    }
    return width;
}

}  // namespace

HeadwordWidth FindWidestHeadword(const std::vector<SearchRow>& rows, const LatinAdvances& advances,
                                 const std::function<int(std::u16string_view)>& exactWidth) {
    std::vector<double> estimates(rows.size());
    double widestEstimate = -1;
    std::size_t widestRow = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        estimates[row] = Estimate(advances, rows[row].first);
        if (estimates[row] > widestEstimate) {
            widestEstimate = estimates[row];
            widestRow = row;
        }
    }
    if (rows.empty()) return {};
    // Measuring the row with the largest estimate first sets a high bar at once, so most other
    // rows fall below it unmeasured.
    HeadwordWidth widest{exactWidth(rows[widestRow].first), widestRow};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // With a widest width of 100, an estimate of 95 is skipped (99 is less than 100) but one
        // of 96 is still measured.
        if (row == widestRow || estimates[row] + AdvanceEstimateSlack < widest.width) continue;
        const int width = exactWidth(rows[row].first);
        if (width > widest.width) widest = {width, row};
    }
    return widest;
}

}  // namespace lexivane
