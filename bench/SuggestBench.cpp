// lexivane-suggest-bench: the suggestions offered when a typed word lists
// nothing, on the built data.
//  - Time: each of some thousand typed words of 1 to 30 letters (words of
//    the table below, real keys with one or two letters changed, and
//    random letters) asked for several times; the 99th percentile against
//    its limit of 5 ms.
//  - Memory: the resident memory the suggestions add once the language's
//    files are read and used, against 10 MiB.
//  - Quality: suggestion-words.txt, typed words with the headword a user
//    wants; the share with it among the first three, against 95 %.
//
// usage: lexivane-suggest-bench [--data DIR] [--lang NAME] [--table FILE]
// DIR holds index.img and the language's files (default: the index built
// in and the Files/ folder of the build). Exit code 1 when a target is
// missed.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BuiltInIndex.h"
#include "Format.h"
#include "Measures.h"
#include "SuggestionKeys.h"
#include "Suggestions.h"
#include "Translator.h"
#include "Utf8.h"

namespace {

namespace fs = std::filesystem;
using namespace lexivane;
using lexivane::bench::Percentile;
using lexivane::bench::ResidentMiB;

constexpr double MaxP99Millis = 5.0;
constexpr double MaxGrowthMiB = 10.0;
constexpr double MinTopThreeShare = 0.95;
constexpr size_t TopPlaces = 3;
constexpr int Rounds = 3;
constexpr size_t RandomWordsPerLength = 20;
constexpr size_t ChangedKeys = 1500;

struct TableRow {
    std::string language;
    std::u16string typed;
    std::u16string wanted;
    std::string line;  // as written, for the report
};

std::u16string FromUtf8(const std::string& text) { return ToUtf16(DecodeUtf8Lenient(text)); }

std::vector<TableRow> ReadTable(const std::string& path) {
    std::vector<TableRow> rows;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t first = line.find('\t');
        const size_t second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        rows.push_back({line.substr(0, first), FromUtf8(line.substr(first + 1, second - first - 1)),
                        FromUtf8(line.substr(second + 1)), line});
    }
    return rows;
}

// A small fixed generator, so that every run times the same words.
class Letters {
  public:
    uint32_t Next(uint32_t bound) {
        State = State * 6364136223846793005u + 1442695040888963407u;
        return static_cast<uint32_t>(State >> 33) % bound;
    }
    char Letter() { return static_cast<char>('a' + Next(26)); }

  private:
    uint64_t State = 0x2545F4914F6CDD1Du;
};

std::u16string Widened(const std::string& word) { return {word.begin(), word.end()}; }

// Real keys of up to MaxWordLength letters with a letter or two changed,
// and random letters of every length.
std::vector<std::u16string> TimedWords(const fs::path& definitions,
                                       const std::vector<TableRow>& table) {
    std::vector<std::u16string> words;
    for (const TableRow& row : table) words.push_back(row.typed);
    Letters letters;
    const auto stamp = SuggestionKeys::StampOf(definitions);
    auto keys =
        stamp ? SuggestionKeys::Open(SuggestionKeys::PathFor(definitions), *stamp) : std::nullopt;
    if (keys) {
        const uint32_t step = std::max<uint32_t>(1, keys->KeyCount() / ChangedKeys);
        uint32_t index = 0;
        for (KeyCursor at = keys->First(); !keys->AtEnd(at); at = keys->Next(at), ++index) {
            std::string key(keys->Key(at));
            if (index % step != 0 || key.size() > static_cast<size_t>(MaxWordLength)) continue;
            for (uint32_t edits = 1 + letters.Next(2); edits > 0; --edits) {
                key[letters.Next(static_cast<uint32_t>(key.size()))] = letters.Letter();
            }
            words.push_back(Widened(key));
        }
    }
    for (int length = 1; length <= MaxWordLength; ++length) {
        for (size_t k = 0; k < RandomWordsPerLength; ++k) {
            std::string word;
            for (int i = 0; i < length; ++i) word.push_back(letters.Letter());
            words.push_back(Widened(word));
        }
    }
    return words;
}

bool TimesMet(TTranslator& translator, Suggester& suggester,
              const std::vector<std::u16string>& words) {
    std::vector<double> millis;
    std::vector<double> cpuMillis;
    for (int round = 0; round < Rounds; ++round) {
        for (const std::u16string& word : words) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t cpuStart = std::clock();
            suggester.Suggest(translator, word);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            millis.push_back(took.count());
            cpuMillis.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) /
                                CLOCKS_PER_SEC);
        }
    }
    const double p99 = Percentile(millis, 0.99);
    std::printf("Suggestions for %zu typed words of 1 to %d letters, %d rounds:\n", words.size(),
                MaxWordLength, Rounds);
    std::printf("  median %.3f ms, p99 %.3f ms, max %.3f ms (limit p99 %.1f ms: %s)\n",
                Percentile(millis, 0.5), p99, Percentile(millis, 1.0), MaxP99Millis,
                p99 <= MaxP99Millis ? "met" : "MISSED");
    // On a busy machine the time on the clock is mostly others'; the time
    // the processor spent on the suggestions shows what is theirs.
    std::printf("  processor time: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
                Percentile(cpuMillis, 0.5), Percentile(cpuMillis, 0.99),
                Percentile(cpuMillis, 1.0));
    return p99 <= MaxP99Millis;
}

bool QualityMet(const fs::path& data, const std::vector<TableRow>& table,
                std::span<const uint8_t> index) {
    TTranslator translator(index, TTranslator::ReadInPlace{});
    Suggester suggester;
    size_t hits = 0;
    std::vector<std::string> misses;
    for (const TableRow& row : table) {
        translator.SetDefinitionFile(data / (row.language + ".dat"));
        const std::vector<Suggestion> offered = suggester.Suggest(translator, row.typed);
        bool hit = false;
        for (size_t k = 0; k < offered.size() && k < TopPlaces; ++k) {
            hit = hit || offered[k].headword == row.wanted;
        }
        if (hit) {
            ++hits;
        } else {
            misses.push_back(row.line);
        }
    }
    const double share = table.empty() ? 0 : static_cast<double>(hits) / table.size();
    std::printf(
        "Wanted headword among the first %zu suggestions: %zu of %zu typed words, "
        "%.1f %% (at least %.0f %%: %s)\n",
        TopPlaces, hits, table.size(), 100 * share, 100 * MinTopThreeShare,
        share >= MinTopThreeShare ? "met" : "MISSED");
    for (const std::string& miss : misses) std::printf("  missed: %s\n", miss.c_str());
    return share >= MinTopThreeShare;
}

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path data = LEXIVANE_BENCH_FILES_DIR;
    std::string language = "German";
    std::string tablePath = LEXIVANE_SUGGESTION_WORDS;
    bool ownIndex = false;
    for (int k = 1; k + 1 < argc; k += 2) {
        if (std::strcmp(argv[k], "--data") == 0) {
            data = argv[k + 1];
            ownIndex = true;
        } else if (std::strcmp(argv[k], "--lang") == 0) {
            language = argv[k + 1];
        } else if (std::strcmp(argv[k], "--table") == 0) {
            tablePath = argv[k + 1];
        }
    }
    const std::vector<uint8_t> indexFile =
        ownIndex ? ReadFile(data / "index.img") : std::vector<uint8_t>{};
    const std::span<const uint8_t> index =
        ownIndex ? std::span<const uint8_t>(indexFile) : BuiltInIndexImage();
    const std::vector<TableRow> table = ReadTable(tablePath);
    const fs::path definitions = data / (language + ".dat");
    std::vector<TableRow> ownRows;
    for (const TableRow& row : table) {
        if (row.language == language) ownRows.push_back(row);
    }
    const std::vector<std::u16string> words = TimedWords(definitions, ownRows);

    TTranslator translator(index, TTranslator::ReadInPlace{});
    translator.SetDefinitionFile(definitions);
    Suggester suggester;
    const double before = ResidentMiB();
    const bool found = !suggester.Suggest(translator, u"recieve").empty();
    const bool timesMet = TimesMet(translator, suggester, words);
    const double growth = ResidentMiB() - before;
    std::printf("Resident memory the %s suggestions add: %.1f MiB (limit %.0f MiB: %s)\n",
                language.c_str(), growth, MaxGrowthMiB, growth <= MaxGrowthMiB ? "met" : "MISSED");
    if (!found) std::printf("No suggestions for \"recieve\": are the .keys files there?\n");

    const bool qualityMet = QualityMet(data, table, index);
    return found && timesMet && growth <= MaxGrowthMiB && qualityMet ? 0 : 1;
}
