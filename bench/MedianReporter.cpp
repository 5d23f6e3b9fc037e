// Keeps the "median" aggregate of each benchmark's repetitions.
#include "MedianReporter.h"

#include <limits>

namespace lexivane::bench {

// Picks the median aggregates out of the reported runs for later lookup by name, then lets the
// console print all runs.
void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.aggregate_name != "median") continue;
        // The adjusted time is in the run's own unit: 2.5 ms / 1000 = 0.0025 s, stored as 2500.
        const double seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        Medians[run.run_name.function_name] = seconds * 1e6;
    }
    ConsoleReporter::ReportRuns(runs);
}

double MedianReporter::MedianMicros(const std::string& name) const {
    const auto found = Medians.find(name);
    return found == Medians.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
}

}  // namespace lexivane::bench
