// Writing word lists.
#include "WordListWriter.h"

#include <algorithm>
#include <sstream>

#include "FileFailure.h"
#include "ImportError.h"
#include "TemporaryFile.h"
#include "Utf8.h"
#include "Utf8Path.h"

namespace lexivane::import {

// A literal backslash is doubled so that the escapes stay unambiguous: a real tab becomes "\t",
// while a backslash followed by the letter t becomes "\\t".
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
    return EncodeUtf8(escaped);
}

void WriteWordList(std::ostream& out, std::vector<WordListLine> lines,
                   const std::vector<std::string>& comment) {
    for (const std::string& line : comment) out << "# " << line << '\n';
    std::vector<std::pair<std::string, std::string>> encoded;
    encoded.reserve(lines.size());
    for (const WordListLine& line : lines) {
        encoded.emplace_back(EncodeUtf8(line.headword), EscapeTranslation(line.translation));
    }
    // Sorting follows the encoding because the order is that of the UTF-8 bytes. Comparing pairs
    // settles equal headwords by their escaped translation, so the input order never shows in the
    // output; duplicates are all kept.
    std::sort(encoded.begin(), encoded.end());
    for (const auto& [headword, translation] : encoded) {
        out << headword << '\t' << translation << '\n';
    }
}

void WriteWordListFile(const std::string& path, std::vector<WordListLine> lines,
                       const std::vector<std::string>& comment) {
    // The whole list is built in memory before the temporary file is opened.
    std::ostringstream text;
    WriteWordList(text, std::move(lines), comment);
    try {
        files::TemporaryFile out(PathFromUtf8(path));
        out.Write(text.view());
        out.Close();
        // Commit must stay last: an exception from Write or Close skips it, and the previous list
        // is then not replaced.
        out.Commit();
    } catch (const files::FileFailure& failure) {
        throw ImportError(failure.what());
    }
}

}  // namespace lexivane::import
