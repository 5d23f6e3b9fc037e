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
    int exitCode = -1;  // -1: the program could not be started or did not end normally
    std::string out;    // standard output
    std::string err;    // standard error
};

// Runs a program with an argument vector, no shell in between: `program`
// is the executable, `arguments` follow it (UTF-8 text, any characters);
// its standard input holds `input`, bytes as they are.
RunResult RunProgram(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments, const std::string& input = "");
// The same, with `argv0` as the program's name in its argument vector (as
// a shell that found it on PATH passes it).
RunResult RunProgramAs(const std::filesystem::path& program, const std::string& argv0,
                       const std::vector<std::string>& arguments, const std::string& input = "");

// A path as a UTF-8 argument.
std::string Arg(const std::filesystem::path& path);

// What a tool that writes text to standard output prints for `lines`
// (lines ending in "\n"): the platform's line ends, CRLF on Windows.
std::string TextLines(const std::string& lines);

}  // namespace lexivane::tools::test
