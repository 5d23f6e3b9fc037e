// Writing word lists.
#include "WordListWriter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "ImportError.h"
#include "mkdata/Utf8.h"

namespace lexivane::import {

std::string EscapeTranslation(std::u32string_view translation) {
    std::u32string escaped;
    for (char32_t c : translation) {
        if (c == U'\\') {
            escaped += U"\\\\";
        } else if (c == U'\t') {
            escaped += U"\\t";
        } else if (c == U'\n') {
            escaped += U"\\n";
        } else {
            escaped.push_back(c);
        }
    }
    return tools::EncodeUtf8(escaped);
}

void WriteWordList(std::ostream& out, std::vector<WordListLine> lines,
                   const std::vector<std::string>& comment) {
    for (const std::string& line : comment) out << "# " << line << '\n';
    std::vector<std::pair<std::string, std::string>> encoded;
    encoded.reserve(lines.size());
    for (const WordListLine& line : lines) {
        encoded.emplace_back(tools::EncodeUtf8(line.headword), EscapeTranslation(line.translation));
    }
    std::sort(encoded.begin(), encoded.end());
    for (const auto& [headword, translation] : encoded) {
        out << headword << '\t' << translation << '\n';
    }
}

void WriteWordListFile(const std::string& path, std::vector<WordListLine> lines,
                       const std::vector<std::string>& comment) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw ImportError(temporary + ": cannot create the file");
        WriteWordList(out, std::move(lines), comment);
        out.flush();
        if (!out) throw ImportError(temporary + ": write error");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw ImportError(path + ": cannot replace the file");
    }
}

}  // namespace lexivane::import
