// Reads a fuzzed word list and checks how a refusal is reported.
#include "WordListInput.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "CompileError.h"

namespace lexivane::fuzz {

std::optional<tools::WordList> ReadFuzzedWordList(const uint8_t* data, size_t size) {
    if (size == 0) return std::nullopt;
    const tools::WordListOptions options{.dropBadLines = (data[0] & 1) != 0};
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        return tools::ReadWordList(in, FuzzedListName, options);
    } catch (const tools::InputError& error) {
        if (!std::string(error.what()).starts_with(FuzzedListName + std::string(":"))) std::abort();
        return std::nullopt;
    }
}

}  // namespace lexivane::fuzz
