// The word-list format, parsed in ParseLine and nowhere else.
#include "WordList.h"

#include <optional>
#include <sstream>
#include <unordered_map>

#include "CompileError.h"
#include "FileFailure.h"
#include "Headword.h"
#include "RegularFile.h"
#include "TranslationText.h"
#include "Utf8.h"
#include "Utf8Path.h"

namespace lexivane::tools {
namespace {

// Turns word-list text into entries in two stages. Each line is parsed and checked, then added to
// the list or joined to the earlier entry with the same headword; once all lines are in, the
// joined translations get their missing spaces and are cut to length. Errors are thrown without a
// place and gain "file:line" in the reading loop, which either passes them on or counts the line
// as dropped.
struct ParsedLine {
    std::u32string headword;
    std::u32string translation;
};

// Works in one pass from left to right, so a character made by an escape is never read again: two
// backslashes and an "n" give a backslash and an "n", not a line feed. A backslash at the very end
// is kept.
std::u32string Unescape(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\\' && i + 1 < text.size()) {
            const char32_t next = text[i + 1];
            if (next == U'n' || next == U't' || next == U'\\') {
                out.push_back(next == U'n' ? U'\n' : next == U't' ? U'\t' : U'\\');
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// One line of the format: nothing for a blank or comment line, else the
// headword and unescaped translation. Throws InputError without a location.
std::optional<ParsedLine> ParseLine(std::string_view line) {
    // The carriage return goes first because IsBlank does not count it as blank; a line holding
    // nothing else then becomes empty.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The blank test also guards front(), which must not be called on an empty line.
    if (IsBlank(line) || line.front() == '#') return std::nullopt;
    const std::optional<std::u32string> text = DecodeUtf8(line);
    if (!text) throw InputError("not valid UTF-8");
    const size_t tab = text->find(U'\t');
    if (tab == std::u32string::npos)
        throw InputError("missing tab between headword and translation");
    // Only the first tab separates; later raw tabs stay in the translation. Escapes are not
    // resolved in the headword.
    return ParsedLine{text->substr(0, tab), Unescape(std::u32string_view(*text).substr(tab + 1))};
}

class ListBuilder {
  public:
    explicit ListBuilder(WordList& list) : List(list) {}

    // Checks and adds one parsed line; throws InputError without a location.
    void Add(const ParsedLine& parsed, const std::string& location) {
        // Both checks come before entries or Index change, so a rejected line leaves the entries
        // as they were.
        HeadwordCheck head = CheckHeadword(parsed.headword);
        if (!head.error.empty()) throw InputError(head.error);
        NormalizedTranslation translation = NormalizeTranslation(parsed.translation);
        if (!translation.error.empty()) throw InputError(translation.error);
        List.notes.Add(NoteKind::TypographicToAscii, location, translation.typographicReplaced);

        // Stores the position the new entry is about to take. A position stays valid when the
        // vector grows, which a pointer to the entry would not.
        const auto [it, inserted] = Index.try_emplace(head.headword, List.entries.size());
        if (inserted) {
            // These notes read the headword and so must come before it is moved into the entry.
            List.notes.Add(NoteKind::Unreachable, location, TypingCannotReach(head.headword));
            List.notes.Add(NoteKind::ListedLowerCase, location, ListedInLowerCase(head.headword));
            List.entries.push_back(
                {std::move(head.headword), std::move(translation.text), location});
            return;
        }
        List.notes.Add(NoteKind::JoinedRepeats, location);
        std::u16string& joined = List.entries[it->second].translation;
        if (translation.text.empty()) return;
        // No separator is added to an empty translation: "", "a", "" and "b" join to "a; b".
        if (!joined.empty()) joined += u"; ";
        joined += translation.text;
    }

    // Call once, after the last Add. Spacing comes before shortening because it lengthens the
    // text: "a,b" grows from 3 to 4 characters, which could pass the limit again.
    void Finish() {
        for (WordListEntry& entry : List.entries) {
            List.notes.Add(NoteKind::SpaceAfterComma, entry.location,
                           SpaceSeparators(entry.translation));
            if (ShortenTranslation(entry.translation)) {
                List.notes.Add(NoteKind::Shortened, entry.location);
            }
        }
    }

  private:
    WordList& List;
    std::unordered_map<std::u16string, size_t> Index;
};

}  // namespace

WordList ReadWordList(std::istream& in, const std::string& fileName,
                      const WordListOptions& options) {
    WordList list;
    ListBuilder builder(list);
    std::string line;
    for (size_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
        const std::string location = fileName + ":" + std::to_string(lineNumber);
        try {
            if (const std::optional<ParsedLine> parsed = ParseLine(line)) {
                builder.Add(*parsed, location);
            }
        } catch (const InputError& error) {
            if (!options.dropBadLines) throw InputError(location + ": " + error.what());
            list.notes.Add(NoteKind::DroppedLine, location);
        }
    }
    // getline ends the loop both at the end of input and on a failure; bad() tells the failure
    // apart, so a partial list is not returned as complete.
    if (in.bad()) throw FileError(fileName + ": read error");
    builder.Finish();
    return list;
}

// A folder would read as an empty list and a FIFO could block for ever:
// only a regular file is read.
WordList ReadWordListFile(const std::string& path, const WordListOptions& options) {
    std::istringstream in;
    try {
        // The whole file is read before parsing, and its failures are turned into the FileError
        // that callers of this function expect.
        in.str(files::ReadRegularFile(PathFromUtf8(path)));
    } catch (const files::FileFailure& failure) {
        throw FileError(failure.what());
    }
    return ReadWordList(in, path, options);
}

}  // namespace lexivane::tools
