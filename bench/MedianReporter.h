// Google Benchmark's console output, and beside it the median real time of
// every benchmark, kept by name for the summary tables printed at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace lexivane::bench {

class MedianReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Median real time in microseconds of the benchmark registered under
    // `name`; NaN when it did not run.
    double MedianMicros(const std::string& name) const;

  private:
    std::map<std::string, double> Medians;
};

}  // namespace lexivane::bench
