// lexivane-import: turns a FreeDict dictionary or WordNet into a word list
// for lexivane-mkdata, and reports on stderr what it changed or left out.
// Its options and exit codes are those UsageText states, which --help
// prints. Parses the arguments into an ImportJob and runs the pipeline
// (ImportPipeline.h).
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "FileFailure.h"
#include "ImportError.h"
#include "ImportPipeline.h"
#include "OptionParser.h"
#include "TemporaryFile.h"
#include "ToolMain.h"
#include "ToolOptions.h"
#include "Utf8Path.h"

namespace {

using namespace lexivane::import;
using lexivane::tools::AnswerHelpOrVersion;
using lexivane::tools::OptionSpec;
using lexivane::tools::ParseArguments;
using lexivane::tools::ParsedArgument;
using lexivane::tools::ParsedArguments;

constexpr const char* UsageText =
    "usage: lexivane-import [--name NAME] [--max-length N] [--record-budget BYTES]\n"
    "                       [--inverse BASE [--inverse-label TEXT]]\n"
    "                       [--pivot-via BASE --pivot BASE [--pivot-label TEXT]]...\n"
    "                       [--apertium FILE [--apertium-label TEXT]]\n"
    "                       [--apertium-pivot-via FILE --apertium-pivot FILE\n"
    "                        [--apertium-pivot-label TEXT]]... [--words FILE]\n"
    "                       [--wordnet-counts DIR]\n"
    "                       freedict INDEX DICT OUT\n"
    "       lexivane-import [options] wordnet DIRECTORY OUT\n"
    "       lexivane-import -h | --help | --version\n"
    "\n"
    "Turns a FreeDict dictionary (dictd INDEX and DICT, .dict or .dict.dz) or\n"
    "WordNet's DIRECTORY into the word list OUT for lexivane-mkdata, and\n"
    "reports on standard error what it changed or left out.\n"
    "\n"
    "  --name NAME           name of the source in the report (default: OUT)\n"
    "  --max-length N        longest translation, 1..255 (default 255)\n"
    "  --record-budget N     bytes the distinct entry records may take (default:\n"
    "                        all the room a definitions file has for them); the\n"
    "                        longest texts are shortened until they fit\n"
    "  --inverse BASE        (freedict) a target-to-English dictionary BASE.index\n"
    "                        and BASE.dict.dz, read backwards for the headwords\n"
    "                        the source leaves without text\n"
    "  --inverse-label TEXT  what ends those texts (default \"[reversed]\")\n"
    "  --pivot-via BASE      (freedict) English to a pivot language, and\n"
    "  --pivot BASE          the pivot language to the target: translations\n"
    "                        through the pivot for headwords still without text\n"
    "  --pivot-label TEXT    what ends those texts (default \"[via pivot]\")\n"
    "  --apertium FILE       (freedict) an Apertium English-to-target bilingual\n"
    "                        dictionary as lt-print prints it, for the headwords\n"
    "                        the inverted dictionary leaves without text\n"
    "  --apertium-label TEXT what ends those texts (default \"[Apertium]\")\n"
    "  --apertium-pivot-via FILE, --apertium-pivot FILE\n"
    "                        (freedict) Apertium dictionaries from English to a\n"
    "                        pivot language and from it to the target, printed\n"
    "                        by lt-print: pivots after the FreeDict ones\n"
    "  --apertium-pivot-label TEXT  what ends those texts\n"
    "                        (default \"[via Apertium]\")\n"
    "  --words FILE          (freedict) the target language's Hunspell .dic: the\n"
    "                        source's glued words are taken apart\n"
    "  --wordnet-counts DIR  (freedict) WordNet's folder: the part of speech its\n"
    "                        tag counts (cntlist.rev) give an English headword\n"
    "                        most comes first\n"
    "Pivots of each kind may be given several times, in order of trust: each\n"
    "-via option begins a pivot, and the options of its kind after it belong\n"
    "to it.\n"
    "An option's value may also follow an \"=\" (--max-length=200).\n"
    "\n"
    "Exit codes: 0 success; 1 a source that cannot be read or parsed, or\n"
    "texts that do not fit the budget; 2 usage error, or an OUT that is there\n"
    "and is not a file.\n";

int Usage(const std::string& problem) {
    return lexivane::tools::UsageError("lexivane-import", problem);
}

std::optional<size_t> Count(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    if (text.size() > 15) return {};
    return std::stoull(text);
}

int Import(int argc, char** argv) {
    const std::vector<std::string> args = lexivane::Utf8Arguments(argc, argv);
    if (const auto answered =
            AnswerHelpOrVersion({args.begin() + 1, args.end()}, "lexivane-import", UsageText)) {
        return *answered;
    }
    static constexpr OptionSpec Known[] = {{"--name", true},
                                           {"--max-length", true},
                                           {"--record-budget", true},
                                           {"--inverse", true},
                                           {"--inverse-label", true},
                                           {"--pivot-via", true, true},
                                           {"--pivot", true, true},
                                           {"--pivot-label", true, true},
                                           {"--words", true},
                                           {"--wordnet-counts", true},
                                           {"--apertium", true},
                                           {"--apertium-label", true},
                                           {"--apertium-pivot-via", true, true},
                                           {"--apertium-pivot", true, true},
                                           {"--apertium-pivot-label", true, true}};
    const ParsedArguments parsed = ParseArguments({args.begin() + 1, args.end()}, Known);
    if (!parsed.error.empty()) return Usage(parsed.error);
    std::vector<std::string> positional;
    ImportJob job;
    std::vector<std::string> pivotOptions;  // those given for the latest pivot
    for (const ParsedArgument& argument : parsed.arguments) {
        const std::string& arg = argument.name;
        const std::string& value = argument.value;
        const bool apertiumPivot = arg.starts_with("--apertium-pivot");
        if (apertiumPivot || arg.starts_with("--pivot")) {
            const std::string group = apertiumPivot ? "--apertium-pivot" : "--pivot";
            std::vector<PivotSource>& pivots = apertiumPivot ? job.apertiumPivots : job.pivots;
            if (arg == group + "-via") {
                pivots.push_back({value, {}, apertiumPivot ? "[via Apertium]" : "[via pivot]"});
                pivotOptions.assign({arg});
                continue;
            }
            if (pivotOptions.empty() || pivotOptions.front() != group + "-via") {
                return Usage(arg + " comes after the " + group + "-via it goes with");
            }
            if (std::find(pivotOptions.begin(), pivotOptions.end(), arg) != pivotOptions.end()) {
                return Usage(arg + " given twice for one pivot");
            }
            pivotOptions.push_back(arg);
            (arg == group ? pivots.back().to : pivots.back().label) = value;
            continue;
        }
        if (argument.IsOption()) {
            std::string* text = arg == "--name"             ? &job.name
                                : arg == "--inverse"        ? &job.inverse
                                : arg == "--inverse-label"  ? &job.inverseLabel
                                : arg == "--words"          ? &job.words
                                : arg == "--wordnet-counts" ? &job.wordnetCounts
                                : arg == "--apertium"       ? &job.apertium
                                : arg == "--apertium-label" ? &job.apertiumLabel
                                                            : nullptr;
            if (text) {
                *text = value;
                continue;
            }
            const auto number = Count(value);
            if (!number) return Usage(arg + ": not a number: " + value);
            if (arg == "--max-length") {
                if (*number < 1 || *number > lexivane::MaxTextLength) {
                    return Usage("--max-length must lie in 1.." +
                                 std::to_string(lexivane::MaxTextLength));
                }
                job.maxLength = *number;
            } else {
                job.budget = *number;
            }
        } else {
            positional.push_back(value);
        }
    }
    const bool freedict = !positional.empty() && positional[0] == "freedict";
    const bool wordnet = !positional.empty() && positional[0] == "wordnet";
    if (!(freedict && positional.size() == 4) && !(wordnet && positional.size() == 3)) {
        return Usage(positional.empty() ? ""
                                        : "expected freedict INDEX DICT OUT or wordnet DIR OUT");
    }
    for (const auto& [pivots, group] :
         {std::pair{&job.pivots, "--pivot"}, std::pair{&job.apertiumPivots, "--apertium-pivot"}}) {
        for (const PivotSource& pivot : *pivots) {
            if (pivot.to.empty()) {
                return Usage(std::string(group) + "-via " + pivot.via + " has no " + group);
            }
        }
    }
    if (wordnet &&
        !(job.inverse.empty() && job.pivots.empty() && job.words.empty() && job.apertium.empty() &&
          job.apertiumPivots.empty() && job.wordnetCounts.empty())) {
        return Usage(
            "--inverse, --pivot, --apertium, --apertium-pivot, --words and --wordnet-counts are "
            "for freedict");
    }
    job.kind = freedict ? SourceKind::FreeDict : SourceKind::WordNet;
    job.first = positional[1];
    if (freedict) job.second = positional[2];
    job.out = positional.back();
    if (job.name.empty()) job.name = job.out;
    try {
        lexivane::files::CheckReplaceable(lexivane::PathFromUtf8(job.out));
    } catch (const lexivane::files::FileFailure& failure) {
        std::cerr << "lexivane-import: " << failure.what() << '\n';
        return lexivane::tools::ExitUsage;
    }

    try {
        if (!RunImport(job, std::cerr)) {
            std::cerr << "lexivane-import: " << job.name
                      << ": the texts do not fit the record budget\n";
            return 1;
        }
    } catch (const ImportError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return lexivane::tools::RunTool("lexivane-import", 1, [&] { return Import(argc, argv); });
}
