// The reading of WordNet's exception lists and sense counts that
// WordNetMorphology.h describes: one parser for each kind of line, lines
// that do not fit skipped.
#include "WordNetMorphology.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "CompileError.h"
#include "FileFailure.h"
#include "RegularFile.h"
#include "Utf8Path.h"

namespace lexivane::tools {
namespace {

// Reads WordNet's exception lists and its sense counts from one folder into a single result.
// Exception lines become pairs of form and base, appended in the order of the lists named here.
// Count lines are summed per lemma and per part of speech; those that do not parse are counted,
// and the first one's place is kept. After the last count line the share of skipped lines decides
// whether the result is returned or an error is thrown.
constexpr std::array<std::string_view, 4> ExceptionLists = {"noun.exc", "verb.exc", "adj.exc",
                                                            "adv.exc"};
constexpr std::string_view CountList = "cntlist.rev";

// WordNet writes an underscore where a phrase has a space.
std::string Spaced(std::string_view word) {
    std::string spaced(word);
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return spaced;
}

// Runs of separators count as one, so no field is empty; treating "\r" as a separator also drops
// Windows line ends. The fields are views into `line` and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // For a field that reaches the end of the line find_first_of gives npos, which min turns
        // into the line's length.
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        fields.push_back(line.substr(start, end - start));
        at = end;
    }
    return fields;
}

std::string ReadWordNetFile(const std::string& folder, std::string_view name) {
    const auto path = PathFromUtf8(folder) / std::string(name);
    try {
        return files::ReadRegularFile(path, MaxWordNetFileBytes);
    } catch (const files::FileFailure& failure) {
        throw FileError(failure.what());
    }
}

template <typename Each>
void ForEachLine(const std::string& text, Each each) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) each(line);
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Refuses a count list with too many lines that do not fit, or none that does.
void CheckCountLines(const WordNetMorphology& morphology, size_t lines, const std::string& path) {
    const size_t skipped = morphology.skippedCountLines;
    // Multiplying both sides keeps the percentage exact in integers: 3 skipped of 200 compares 300
    // with 200 times the limit, so a limit of 1 refuses it and 2 accepts it. The last condition
    // refuses a list with no usable line whatever the limit is.
    if (lines > 0 && skipped * 100 <= lines * MaxSkippedCountShare && skipped < lines) return;
    if (lines == 0) throw FileError(path + ": no count line (lemma%sense_key number count)");
    // Reaching this line means at least one line was skipped, so firstSkippedAt is set.
    throw FileError(morphology.firstSkippedAt +
                    ": not a count line (lemma%sense_key number count); " +
                    std::to_string(skipped) + " of " + std::to_string(lines) +
                    " lines are not, more than " + std::to_string(MaxSkippedCountShare) + "%");
}

}  // namespace

// The first field is the inflected form and each later one a base of it: "a b c" gives (a, b) and
// (a, c). A blank line or a lone word gives no pairs.
std::vector<std::pair<std::string, std::string>> ParseExceptionLine(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t k = 1; k < fields.size(); ++k) {
        pairs.emplace_back(Spaced(fields[0]), Spaced(fields[k]));
    }
    return pairs;
}

// "dog%1:05:00:: 1 42" gives {"dog", 42}. Anything else gives an empty lemma, which callers take
// as the sign of failure; a valid line cannot produce one, since "%" in first place is refused.
std::pair<std::string, uint32_t> ParseCountLine(std::string_view line) {
    const std::vector<std::string_view> fields = Fields(line);
    const size_t percent = fields.empty() ? 0 : fields[0].find('%');
    uint32_t count = 0;
    if (fields.size() != 3 || percent == 0 || percent == std::string_view::npos) return {};
    const auto [end, error] =
        std::from_chars(fields[2].data(), fields[2].data() + fields[2].size(), count);
    // The number must fill its field and fit 32 bits: "12x" and "-1" are both refused.
    if (error != std::errc() || end != fields[2].data() + fields[2].size()) return {};
    return {Spaced(fields[0].substr(0, percent)), count};
}

// The digit after "%" is WordNet's synset type. The result is an index in the order noun, verb,
// adjective, adverb, the same as ExceptionLists; 5 marks adjective satellites and so shares index
// 2 with 3.
std::optional<size_t> CountLinePartOfSpeech(std::string_view line) {
    const size_t percent = line.find('%');
    if (percent == std::string_view::npos || percent + 1 >= line.size()) return {};
    switch (line[percent + 1]) {
        case '1':
            return 0;
        case '2':
            return 1;
        case '3':
        case '5':
            return 2;
        case '4':
            return 3;
        default:
            return {};
    }
}

WordNetMorphology ReadWordNetMorphology(const std::string& folder) {
    WordNetMorphology morphology;
    for (std::string_view name : ExceptionLists) {
        ForEachLine(ReadWordNetFile(folder, name), [&](const std::string& line) {
            for (auto& pair : ParseExceptionLine(line)) {
                morphology.exceptions.push_back(std::move(pair));
            }
        });
    }
    const std::string countPath = Utf8FromPath(PathFromUtf8(folder) / std::string(CountList));
    size_t lineNumber = 0, countLines = 0;
    ForEachLine(ReadWordNetFile(folder, CountList), [&](const std::string& line) {
        // Blank lines count here, so that reported places match the file, but not in countLines,
        // where they would dilute the skipped share.
        ++lineNumber;
        if (IsBlank(line)) return;
        ++countLines;
        // An overlong line is not parsed; its empty lemma sends it down the same path as a
        // malformed one.
        const auto [lemma, count] = line.size() > MaxWordNetLineBytes
                                        ? std::pair<std::string, uint32_t>{}
                                        : ParseCountLine(line);
        if (lemma.empty()) {
            if (morphology.skippedCountLines++ == 0) {
                morphology.firstSkippedAt = countPath + ":" + std::to_string(lineNumber);
            }
            return;
        }
        // Adds in 64 bits and stops at the 32-bit maximum, so a large total cannot wrap round to a
        // small one.
        const auto add = [count](uint32_t& total) {
            total = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{total} + count, UINT32_MAX));
        };
        add(morphology.lemmaCounts[lemma]);
        // A sense with an unknown type digit still counts towards the lemma's total.
        if (const auto part = CountLinePartOfSpeech(line)) {
            add(morphology.partOfSpeechCounts[lemma][*part]);
        }
    });
    CheckCountLines(morphology, countLines, countPath);
    return morphology;
}

}  // namespace lexivane::tools
