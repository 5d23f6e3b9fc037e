// The percentile and the resident memory of Measures.h, read from
// /proc/self/status where there is one.
#include "Measures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace lexivane::bench {

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t rank =
        static_cast<size_t>(fraction * static_cast<double>(values.size()) + 0.999999);
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

}  // namespace lexivane::bench
