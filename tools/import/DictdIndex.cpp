// Parsing the dictd index.
#include "DictdIndex.h"

#include "ImportError.h"

namespace lexivane::import {
namespace {

// Turns the text of a dictd index into records of key, offset and length. ParseDictdIndex walks
// the text line by line, cuts each at its last two tabs and hands both numbers to
// DecodeDictdNumber, which reads them digit by digit through DigitValue. A bad digit travels up as
// -1, then as nullopt, and becomes an ImportError naming file and line.
int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::optional<uint64_t> DecodeDictdNumber(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c);
        // Checked before the shift: a value above UINT64_MAX >> 6 would lose its top bits. "BA"
        // gives 1, then 1 * 64 + 0 = 64; leading "A"s are zeros and never overflow.
        if (digit < 0 || value > (UINT64_MAX >> 6)) return std::nullopt;
        value = (value << 6) | static_cast<uint64_t>(digit);
    }
    return value;
}

std::vector<DictdIndexLine> ParseDictdIndex(std::string_view text, const std::string& fileName) {
    std::vector<DictdIndexLine> lines;
    size_t lineNo = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so messages give the line's real place in the
        // file.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;

        const auto where = [&](const std::string& what) {
            return ImportError(fileName + ":" + std::to_string(lineNo) + ": " + what);
        };
        const size_t tab2 = line.rfind('\t');
        // Searching from the right leaves any further tabs in the key. With tab2 at 0, tab2 - 1
        // would wrap round and find the same tab again.
        const size_t tab1 = tab2 == std::string_view::npos || tab2 == 0
                                ? std::string_view::npos
                                : line.rfind('\t', tab2 - 1);
        if (tab1 == std::string_view::npos)
            throw where("expected key, offset and length separated by tabs");
        const auto offset = DecodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1));
        const auto length = DecodeDictdNumber(line.substr(tab2 + 1));
        if (!offset)
            throw where("bad offset \"" + std::string(line.substr(tab1 + 1, tab2 - tab1 - 1)) +
                        "\"");
        if (!length) throw where("bad length \"" + std::string(line.substr(tab2 + 1)) + "\"");
        lines.push_back({std::string(line.substr(0, tab1)), *offset, *length, lineNo});
    }
    return lines;
}

bool IsDictdMetaKey(std::string_view key) {
    return key.starts_with("00-database") || key.starts_with("00database");
}

}  // namespace lexivane::import
