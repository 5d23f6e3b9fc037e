// lexivane-search-bench: the window's whole word search (every pass from the
// typed length to 30) on the full data, timed beside two baselines that list
// the same rows shortest first from the same headwords and translations: a
// sorted vector in memory and an indexed SQLite table on disk. Each search
// is repeated and its median kept; the three searches of a prefix run one
// after the other, so their ratios hold on a busy machine.
//
//   lexivane-search-bench [--lang NAME] [--benchmark_... flags]
//
// NAME is a language with a definitions file and a word list (German by
// default, the largest). Prints Google Benchmark's table, then per prefix
// the rows, the median time of each search and the ratios to the targets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "BaselineEntries.h"
#include "BuiltInIndex.h"
#include "MedianReporter.h"
#include "MemoryBaseline.h"
#include "SqliteBaseline.h"
#include "Translator.h"
#include "WordSearch.h"
#include "WorstPrefix.h"

namespace {

using namespace lexivane;
using namespace lexivane::bench;

const char* const Prefixes[] = {"a",   "s",   "co",  "pr",    "go",    "con",  "pro",
                                "sub", "tra", "ove", "house", "inter", "under"};

// Engine at most this many times the in-memory baseline for a prefix of at
// least MemoryRatioRows rows (below that a search is dominated by its fixed
// cost of up to 30 lookups, which the baseline does not have); faster than
// SQLite for every prefix.
constexpr double MaxMemoryRatio = 1.5;
constexpr size_t MemoryRatioRows = 300;
constexpr double MinSqliteRatio = 1.0;

std::u16string Wide(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }
std::string Narrow(const std::u16string& ascii) { return std::string(ascii.begin(), ascii.end()); }

struct Searchers {
    TTranslator& Engine;
    TMemoryBaseline& Memory;
    TSqliteBaseline& Sqlite;

    // The search the window runs, on the same engine.
    Rows EngineRows(std::u16string_view word) {
        Rows rows;
        SearchWord(Engine, word, rows);
        return rows;
    }
};

// Per prefix: the row counts and whether the engine lists the same
// translations at each length as the in-memory baseline.
struct RowCheck {
    size_t engine = 0, memory = 0, sqlite = 0;
    bool sameRows = false;
};

std::vector<std::pair<size_t, std::u16string>> ByLength(const Rows& rows) {
    std::vector<std::pair<size_t, std::u16string>> sorted;
    for (const auto& [headword, translation] : rows)
        sorted.emplace_back(headword.size(), translation);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

RowCheck CheckRows(Searchers& searchers, std::u16string_view word) {
    const Rows engine = searchers.EngineRows(word);
    const Rows memory = searchers.Memory.Search(word);
    const Rows sqlite = searchers.Sqlite.Search(word);
    return {engine.size(), memory.size(), sqlite.size(),
            ByLength(engine) == ByLength(memory) && ByLength(memory) == ByLength(sqlite)};
}

template <class Search>
void Register(const std::string& name, Search search) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [search](benchmark::State& state) mutable {
                                     size_t rows = 0;
                                     for (auto _ : state) {
                                         Rows listed = search();
                                         rows = listed.size();
                                         benchmark::DoNotOptimize(listed.data());
                                     }
                                     state.counters["rows"] = static_cast<double>(rows);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(0.05)
        ->Repetitions(9)
        ->ReportAggregatesOnly(true);
}

void RegisterPrefix(Searchers& searchers, const std::u16string& word) {
    const std::string name = Narrow(word);
    Register("engine/" + name, [&searchers, word] { return searchers.EngineRows(word); });
    Register("memory/" + name, [&searchers, word] { return searchers.Memory.Search(word); });
    Register("sqlite/" + name, [&searchers, word] { return searchers.Sqlite.Search(word); });
}

void PrintSummary(const MedianReporter& reporter, const std::vector<std::u16string>& words,
                  const std::vector<RowCheck>& checks, const std::string& language) {
    std::printf("\nWord search, %s: median time per search (all passes to %d letters)\n\n",
                language.c_str(), MaxWordLength);
    std::printf("%-8s %7s %7s %7s %5s %11s %11s %11s %9s %9s\n", "prefix", "rows", "memory",
                "sqlite", "same", "engine us", "memory us", "sqlite us", "eng/mem", "sql/eng");
    bool memoryMet = true, sqliteMet = true;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string name = Narrow(words[i]);
        const double engine = reporter.MedianMicros("engine/" + name);
        const double memory = reporter.MedianMicros("memory/" + name);
        const double sqlite = reporter.MedianMicros("sqlite/" + name);
        const RowCheck& check = checks[i];
        std::printf("%-8s %7zu %7zu %7zu %5s %11.1f %11.1f %11.1f %8.2fx %8.1fx\n", name.c_str(),
                    check.engine, check.memory, check.sqlite, check.sameRows ? "yes" : "NO", engine,
                    memory, sqlite, engine / memory, sqlite / engine);
        if (check.engine >= MemoryRatioRows) {
            memoryMet = memoryMet && engine <= MaxMemoryRatio * memory;
        }
        sqliteMet = sqliteMet && sqlite > MinSqliteRatio * engine;
    }
    std::printf(
        "\nTargets: engine at most %.1fx the in-memory baseline for every prefix of %zu rows or "
        "more: %s; faster than SQLite for every prefix: %s\n",
        MaxMemoryRatio, MemoryRatioRows, memoryMet ? "met" : "MISSED",
        sqliteMet ? "met" : "MISSED");
}

std::string LanguageArgument(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0) return argv[i + 1];
    }
    return "German";
}

int Run(int argc, char** argv) {
    const std::string language = LanguageArgument(argc, argv);
    const std::string definitions = std::string(LEXIVANE_BENCH_FILES_DIR) + "/" + language + ".dat";
    const std::string wordList = std::string(LEXIVANE_BENCH_WORDLIST_DIR) + "/" + language + ".txt";
    for (const std::string& path : {definitions, wordList}) {
        if (!std::filesystem::exists(path)) {
            std::fprintf(stderr, "lexivane-search-bench: %s is missing; build the data first\n",
                         path.c_str());
            return 1;
        }
    }

    const auto start = std::chrono::steady_clock::now();
    const std::vector<BaselineEntry> entries = LoadBaselineEntries(wordList);
    TTranslator translator(BuiltInIndexImage(), TTranslator::ReadInPlace{});
    translator.SetDefinitionFile(definitions);
    TMemoryBaseline memory(entries);
    TSqliteBaseline sqlite(std::string(LEXIVANE_BENCH_WORK_DIR) + "/" + language + ".sqlite",
                           entries);
    Searchers searchers{translator, memory, sqlite};
    std::printf("%s: %zu headwords with a translation, loaded in %.1f s\n", language.c_str(),
                entries.size(),
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    std::vector<std::u16string> words;
    for (const char* prefix : Prefixes) words.push_back(Wide(prefix));
    const PrefixScan scan = FindWorstPrefix(
        entries, [&searchers](std::u16string_view word) { searchers.EngineRows(word); });
    std::printf(
        "Worst 3-letter prefix: \"%s\" (%.1f us; %zu prefixes occur, the %zu with most rows "
        "timed)\n\n",
        Narrow(scan.slowest).c_str(), scan.slowestMicros, scan.prefixes, scan.timed);
    if (std::find(words.begin(), words.end(), scan.slowest) == words.end())
        words.push_back(scan.slowest);

    std::vector<RowCheck> checks;
    for (const std::u16string& word : words) {
        checks.push_back(CheckRows(searchers, word));
        RegisterPrefix(searchers, word);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, words, checks, language);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lexivane-search-bench: %s\n", error.what());
        return 1;
    }
}
