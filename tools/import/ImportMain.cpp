// lexivane-import: turns a FreeDict dictionary or WordNet into a word list
// for lexivane-mkdata, and reports on stderr what it changed or left out.
//
// Its options and exit codes are those its usage text states, which --help
// prints; the derived sources' options come from their table
// (DerivedSourceTable.h). Parses the arguments into an ImportJob and runs
// the pipeline (ImportPipeline.h).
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
#include "TranslationEvidence.h"
#include "Utf8Path.h"
#include "VisibleMessage.h"

namespace {

using namespace lexivane::import;
using lexivane::tools::AnswerHelpOrVersion;
using lexivane::tools::OptionSpec;
using lexivane::tools::ParseArguments;
using lexivane::tools::ParsedArgument;
using lexivane::tools::ParsedArguments;
using lexivane::tools::VisibleMessage;

// The usage text, the derived sources' lines made from their table.
const std::string& UsageText() {
    // Built on the first call and kept for the rest of the run, so the reference, and the c_str()
    // that Import takes from it, stay valid.
    static const std::string text = [] {
        std::string usage =
            "usage: lexivane-import [--name NAME] [--max-length N] [--record-budget BYTES]\n"
            "                       [--inverse BASE [--inverse-label TEXT]]...\n"
            "                       [--apertium FILE [--apertium-label TEXT]]...\n"
            "                       [--pivot-via BASE (--pivot BASE | --pivot-reversed BASE)\n"
            "                        [--pivot-label TEXT]]...\n"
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
            "                        longest texts are shortened until they fit\n";
        // Appends one option to the usage text, with its help in a column that starts after 24
        // characters. Each line break inside the help begins a new line, indented to the same
        // column.
        const auto line = [&](std::string option, const char* help) {
            option = "  " + option;
            // An option too long for the column still gets one space before its help: 30
            // characters are padded to 31, while 10 are padded to 24.
            option.resize(std::max<size_t>(option.size() + 1, 24), ' ');
            std::string rest = help;
            for (size_t start = 0; start < rest.size();) {
                const size_t end = std::min(rest.find('\n', start), rest.size());
                usage += (start == 0 ? option : std::string(24, ' ')) +
                         rest.substr(start, end - start) + "\n";
                start = end + 1;
            }
        };
        for (const DerivedKindRow& row : DerivedKinds()) {
            // The placeholder is chosen from the name of the row's first option, so a new row
            // whose sources are single files shows BASE unless that name contains "apertium".
            const std::string value =
                std::string(row.firstOption).find("apertium") != std::string::npos ? " FILE"
                                                                                   : " BASE";
            // A row with a second option is listed under that one, as its first option may be
            // shared with another row.
            line(row.secondOption ? std::string(row.secondOption) + value
                                  : std::string(row.firstOption) + value,
                 row.help);
        }
        usage +=
            "  --inverse-label, --apertium-label, --pivot-label, --apertium-pivot-label TEXT\n"
            "                        what ends the texts the source before gives first\n"
            "  --words FILE          (freedict) the target language's Hunspell .dic: the\n"
            "                        source's glued words are taken apart\n"
            "  --wordnet-counts DIR  (freedict) WordNet's folder: the part of speech its\n"
            "                        tag counts (cntlist.rev) give an English headword\n"
            "                        most comes first\n"
            "Derived sources are given in order of trust, each beginning with its first\n"
            "option (--inverse, --apertium, or a -via option); its other options follow\n"
            "it. Together they rank the direct dictionary's translations and fill its\n"
            "gaps where they agree, or where a source may show alone: Apertium's\n"
            "English-to-target lexicon.\n"
            "An option's value may also follow an \"=\" (--max-length=200).\n"
            "\n"
            "Exit codes: 0 success; 1 a source that cannot be read or parsed, or\n"
            "texts that do not fit the budget; 2 usage error, or an OUT that is there\n"
            "and is not a file.\n";
        return usage;
    }();
    return text;
}

int Usage(const std::string& problem) {
    return lexivane::tools::UsageError("lexivane-import", problem);
}

// Takes digits alone: an empty text, a sign, a space or a decimal point gives nothing. The limit
// of 15 characters keeps stoull from overflowing and throwing, but leading zeros count towards it
// too.
std::optional<size_t> Count(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    if (text.size() > 15) return {};
    return std::stoull(text);
}

// Works from cheap to costly: help, then the arguments one by one, then the job as a whole, then
// OUT, and only at the end the import itself. A mistake on the command line therefore shows before
// any source is read.
int Import(int argc, char** argv) {
    const std::vector<std::string> args = lexivane::Utf8Arguments(argc, argv);
    // The program's own name is skipped, here and in the parse below. A request answered here ends
    // the run before the other arguments are checked.
    if (const auto answered = AnswerHelpOrVersion({args.begin() + 1, args.end()}, "lexivane-import",
                                                  UsageText().c_str())) {
        return *answered;
    }
    std::vector<OptionSpec> known = {{"--name", true},
                                     {"--max-length", true},
                                     {"--record-budget", true},
                                     {"--words", true},
                                     {"--wordnet-counts", true}};
    for (const DerivedKindRow& row : DerivedKinds()) {
        for (const char* option : {row.firstOption, row.secondOption, row.labelOption}) {
            // Rows may share options, as --pivot-via goes with --pivot or --pivot-reversed, so
            // each name is entered once. The test for null comes first because a row may have no
            // second option, and a std::string must not be made from a null pointer.
            const bool seen = std::any_of(known.begin(), known.end(), [&](const OptionSpec& spec) {
                return option && std::string(spec.name) == option;
            });
            if (option && !seen) known.push_back({option, true, true});
        }
    }
    const ParsedArguments parsed = ParseArguments({args.begin() + 1, args.end()}, known);
    if (!parsed.error.empty()) return Usage(parsed.error);
    std::vector<std::string> positional;
    ImportJob job;
    // The options given for the latest derived source, its first one first.
    std::vector<std::string> sourceOptions;
    // Gives the problem with the latest derived source, or "" when there is none. It must run
    // before the next source begins and once more after the last argument, or a -via option
    // without its partner would slip through. job.derived is never empty when sourceOptions is
    // not, since both are filled in the same step.
    const auto complete = [&]() -> std::string {
        if (sourceOptions.empty()) return "";
        const DerivedSource& source = job.derived.back();
        // A second option with an empty value counts as not given, because only the stored text is
        // tested.
        if (source.second.empty() && RowOf(source.kind).secondOption) {
            return sourceOptions.front() + " " + source.first + " has no " +
                   RowOf(source.kind).secondOption;
        }
        return "";
    };
    for (const ParsedArgument& argument : parsed.arguments) {
        const std::string& arg = argument.name;
        const std::string& value = argument.value;
        const DerivedKindRow* begins = nullptr;
        const DerivedKindRow* belongs = nullptr;
        for (const DerivedKindRow& row : DerivedKinds()) {
            if (arg == row.firstOption && !begins) begins = &row;
            if ((row.secondOption && arg == row.secondOption) || arg == row.labelOption) {
                // When several rows share this option, the first match is replaced by a later row
                // only if that row begins with the option that opened the current source. Without
                // a fitting row the first match stays, and the check below names its first option
                // in the message.
                if (!belongs ||
                    (!sourceOptions.empty() && sourceOptions.front() == row.firstOption)) {
                    belongs = &row;
                }
            }
        }
        if (begins) {
            if (const std::string problem = complete(); !problem.empty()) return Usage(problem);
            // The kind is provisional when several rows begin with this option: the first such row
            // is taken until the second option settles it. The label is the row's default unless a
            // label option follows.
            job.derived.push_back({begins->kind, value, {}, begins->defaultLabel});
            sourceOptions.assign({arg});
            continue;
        }
        if (belongs) {
            // Only the latest source can be added to. "--inverse A --apertium B --inverse-label X"
            // is refused, because --apertium has already opened a new source.
            if (sourceOptions.empty() || sourceOptions.front() != belongs->firstOption) {
                return Usage(arg + " comes after the " + belongs->firstOption + " it goes with");
            }
            const bool pivot = belongs->secondOption != nullptr;
            const auto given = [&](const char* option) {
                return option && std::find(sourceOptions.begin(), sourceOptions.end(), option) !=
                                     sourceOptions.end();
            };
            // Catches the same option repeated, such as two --pivot for one source. Two different
            // second options, --pivot and then --pivot-reversed, pass this test and are stopped by
            // the one on source.second below.
            if (given(arg.c_str())) {
                return Usage(arg + " given twice for one " + (pivot ? "pivot" : "source"));
            }
            DerivedSource& source = job.derived.back();
            if (arg == belongs->labelOption) {
                source.label = value;
            } else {
                if (!source.second.empty()) {
                    return Usage("give one dictionary to the target for one pivot, not " + arg +
                                 " as well");
                }
                // Here the kind becomes final: --pivot-reversed replaces the kind that the first
                // row with --pivot-via had set.
                source.kind = belongs->kind;
                source.second = value;
            }
            sourceOptions.push_back(arg);
            continue;
        }
        if (argument.IsOption()) {
            // A null pointer means that the option takes a number. A new text option has to be
            // added to this chain as well as to the known options, or its value would be read as a
            // number and end up as the record budget.
            std::string* text = arg == "--name"             ? &job.name
                                : arg == "--words"          ? &job.words
                                : arg == "--wordnet-counts" ? &job.wordnetCounts
                                                            : nullptr;
            if (text) {
                *text = value;
                continue;
            }
            const auto number = Count(value);
            if (!number) return Usage(arg + ": not a number: " + value);
            if (arg == "--max-length") {
                // Zero is refused here, while the record budget below takes any number that Count
                // accepts, zero included.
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
    // The last source has no follower to trigger this check in the loop.
    if (const std::string problem = complete(); !problem.empty()) return Usage(problem);
    if (job.derived.size() > DirectPath) {
        return Usage("at most " + std::to_string(DirectPath) + " derived sources");
    }
    const bool freedict = !positional.empty() && positional[0] == "freedict";
    const bool wordnet = !positional.empty() && positional[0] == "wordnet";
    // The sizes include the leading word: freedict with INDEX, DICT and OUT makes 4, wordnet with
    // DIRECTORY and OUT makes 3. The positions read below rely on this check. No positional
    // arguments at all give an empty problem text.
    if (!(freedict && positional.size() == 4) && !(wordnet && positional.size() == 3)) {
        return Usage(positional.empty() ? ""
                                        : "expected freedict INDEX DICT OUT or wordnet DIR OUT");
    }
    // These options are refused rather than ignored, so nobody takes a WordNet list for one they
    // had an effect on.
    if (wordnet && !(job.derived.empty() && job.words.empty() && job.wordnetCounts.empty())) {
        return Usage("derived sources, --words and --wordnet-counts are for freedict");
    }
    job.kind = freedict ? SourceKind::FreeDict : SourceKind::WordNet;
    job.first = positional[1];
    // For wordnet the second input stays empty; OUT is the last argument in both forms.
    if (freedict) job.second = positional[2];
    job.out = positional.back();
    if (job.name.empty()) job.name = job.out;
    // OUT is tested before the import starts, so that an unusable target is reported at once, and
    // with the exit code for usage errors instead of the 1 that a bad source gives.
    try {
        lexivane::files::CheckReplaceable(lexivane::PathFromUtf8(job.out));
    } catch (const lexivane::files::FileFailure& failure) {
        std::cerr << "lexivane-import: " << VisibleMessage(failure.what()) << '\n';
        return lexivane::tools::ExitUsage;
    }

    try {
        // false means that the texts do not fit the budget, which ends with 1 like an ImportError
        // but is told apart by its message. Only ImportError is caught here; any other exception
        // passes on to RunTool in main.
        if (!RunImport(job, std::cerr)) {
            std::cerr << "lexivane-import: " << VisibleMessage(job.name)
                      << ": the texts do not fit the record budget\n";
            return 1;
        }
    } catch (const ImportError& error) {
        // No program name goes in front, as the message already begins with the file it is about.
        std::cerr << VisibleMessage(error.what()) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

// Import runs inside RunTool, so whatever it does not catch itself arrives there.
int main(int argc, char** argv) {
    return lexivane::tools::RunTool("lexivane-import", 1, [&] { return Import(argc, argv); });
}
