// Implementation of the tools' test helpers.
#include "ToolsTestSupport.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "Scramble.h"

namespace lexivane::tools::test {

Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

Bytes Unscrambled(Bytes bytes) {
    Scramble(bytes.data(), bytes.size(), 0);
    return bytes;
}

uint16_t U16At(const Bytes& plain, size_t position) {
    return static_cast<uint16_t>(plain.at(position) | (plain.at(position + 1) << 8));
}

uint32_t U32At(const Bytes& plain, size_t position) {
    return static_cast<uint32_t>(U16At(plain, position)) |
           (static_cast<uint32_t>(U16At(plain, position + 2)) << 16);
}

RunResult RunProgram(const std::string& command) {
    RunResult result;
    std::string silenced = command;
    silenced += " 2>/dev/null";
    FILE* pipe = popen(silenced.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

}  // namespace lexivane::tools::test
