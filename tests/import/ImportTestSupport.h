// Helpers of the importer tests: the fixture files the tests write into
// their folder (a dictd index with its dictzip'ed dictionary, WordNet's
// data and index files, a printed Apertium dictionary).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"

namespace lexivane::import::test {

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// Writes `bytes` gzip-compressed with zlib, as dictzip stores them.
void WriteGzip(const std::string& path, const std::string& bytes);

// A dictd index number in its base64 digits.
std::string DictdNumber(unsigned long long value);

// Writes DIR/NAME.dict.dz and DIR/NAME.index for `entries` (index key,
// entry text), the index in the given order; returns the two paths
// (index, dict).
std::pair<std::string, std::string> WriteDictd(
    const support::TempFolder& dir, const std::string& name,
    const std::vector<std::pair<std::string, std::string>>& entries);

// An Apertium bilingual dictionary as lt-print prints it, for `entries`
// (left side, right side: "house<n>", "casa<n><f>"): each entry a chain of
// arcs of its own from state 0, the shorter side padded with epsilon.
std::string PrintedTransducer(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace lexivane::import::test
