// Fixture writers for the importer tests.
#include "ImportTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lexivane::import::test {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened reads as empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteGzip(const std::string& path, const std::string& bytes) {
    gzFile file = gzopen(path.c_str(), "wb9");
    ASSERT_NE(file, nullptr) << path;
    ASSERT_EQ(gzwrite(file, bytes.data(), static_cast<unsigned>(bytes.size())),
              static_cast<int>(bytes.size()));
    // Closing writes out the last compressed data, so its result has to be checked too.
    ASSERT_EQ(gzclose(file), Z_OK);
}

// Writes a number in base 64, highest digit first and without padding: 23 gives "X", 262144 (64
// cubed) gives "BAAA". The do-while turns 0 into "A" rather than empty text.
std::string DictdNumber(unsigned long long value) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % 64]);
        value /= 64;
    } while (value > 0);
    return text;
}

std::pair<std::string, std::string> WriteDictd(
    const support::TempFolder& dir, const std::string& name,
    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string dict, index;
    for (const auto& [key, text] : entries) {
        // An entry already written (same text) is named again, as dictd
        // does for the several keys of one entry.
        size_t offset = dict.find(text);
        if (offset == std::string::npos) {
            offset = dict.size();
            dict += text;
        }
        // Offset and length count uncompressed bytes, although the dictionary is stored gzipped.
        // Lines keep the order of the entries given; nothing sorts them.
        index += key + "\t" + DictdNumber(offset) + "\t" + DictdNumber(text.size()) + "\n";
    }
    const std::string indexPath = dir.File(name + ".index");
    const std::string dictPath = dir.File(name + ".dict.dz");
    WriteFile(indexPath, index);
    WriteGzip(dictPath, dict);
    return {indexPath, dictPath};
}

namespace {

// "house<n>" -> "h", "o", "u", "s", "e", "<n>".
std::vector<std::string> Symbols(const std::string& side) {
    std::vector<std::string> symbols;
    for (size_t i = 0; i < side.size();) {
        size_t length = 1;
        if (side[i] == '<') {
            // In "house<n>" the tag starts at 5 and its ">" is at 7, so the length is 3. A "<"
            // must have its ">".
            length = side.find('>', i) - i + 1;
        } else {
            while (i + length < side.size() && (side[i + length] & 0xC0) == 0x80) ++length;
        }
        symbols.push_back(side.substr(i, length));
        i += length;
    }
    return symbols;
}

}  // namespace

// Gives each pair its own chain of states from the shared start 0. The shorter side is filled up
// with "ε": "ab" with "c" gives a:c from 0 to 1, b:ε from 1 to 2, then a line making 2 final.
// State numbers run on, so the next pair's first new state is 3.
std::string PrintedTransducer(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string att;
    int next = 1;
    for (const auto& [left, right] : entries) {
        const auto in = Symbols(left), out = Symbols(right);
        int from = 0;
        for (size_t k = 0; k < std::max(in.size(), out.size()); ++k) {
            att += std::to_string(from) + "\t" + std::to_string(next) + "\t" +
                   (k < in.size() ? in[k] : "ε") + "\t" + (k < out.size() ? out[k] : "ε") +
                   "\t0.000000\t\n";
            from = next++;
        }
        att += std::to_string(from) + "\t0.000000\n";
    }
    return att;
}

}  // namespace lexivane::import::test
