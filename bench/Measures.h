// What the plain benchmark programs measure alike: a percentile of timed
// runs and the process's resident memory.
#pragma once

#include <vector>

namespace lexivane::bench {

// The value below which `fraction` of the values lie (nearest rank).
double Percentile(std::vector<double> values, double fraction);

// The resident memory (VmRSS) of this process in MiB; 0 where the system
// does not say.
double ResidentMiB();

}  // namespace lexivane::bench
