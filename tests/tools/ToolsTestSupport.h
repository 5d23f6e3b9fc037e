// Helpers shared by the tools' tests: whole-file reads, little-endian reads
// of unscrambled data, and running a built program.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lexivane::tools::test {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

// A scrambled stream that starts at position 0, unscrambled (and back).
Bytes Unscrambled(Bytes bytes);

uint16_t U16At(const Bytes& plain, size_t position);
uint32_t U32At(const Bytes& plain, size_t position);

struct RunResult {
    int exitCode = -1;
    std::string out;  // standard output
};

// Runs `command` through the shell; standard error is discarded.
RunResult RunProgram(const std::string& command);

std::string Quoted(const std::filesystem::path& path);

}  // namespace lexivane::tools::test
