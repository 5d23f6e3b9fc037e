// lexivane-coverage: checks that the built data lists every headword of the
// sources that the word search can reach, per language, and shows how much
// of each definitions file's room for entry records is used.
//
//   lexivane-coverage --index FILE --files DIR [--freedict-dir DIR]
//                     [--wordnet DIR] [--min PERCENT] [LANGUAGE ...]
//
// FILE is the index image (build/data/index.img), DIR the folder of the
// definitions files (build/bin/Files). The sources default to the Debian
// packages' folders; without LANGUAGE all seven are checked.
//
// Exit codes: 0 every language reaches --min (default 99.9) percent; 1 one
// does not, or a file cannot be read; 2 usage error.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "CoverageCheck.h"
#include "FreeDictImport.h"
#include "ImportError.h"
#include "Languages.h"
#include "OptionParser.h"
#include "ToolMain.h"
#include "ToolOptions.h"
#include "Translator.h"
#include "Utf8Path.h"
#include "VisibleMessage.h"
#include "WordNetImport.h"

namespace {

using namespace lexivane::import;
using lexivane::tools::AnswerHelpOrVersion;
using lexivane::tools::LanguagesWithFiles;
using lexivane::tools::OptionSpec;
using lexivane::tools::ParseArguments;
using lexivane::tools::ParsedArgument;
using lexivane::tools::ParsedArguments;
using lexivane::tools::VisibleMessage;

using lexivane::Language;
using lexivane::Languages;

// AnswerHelpOrVersion gets this text for the help options. The defaults it names are repeated by
// hand from Options, and the options from ParseOptions, so a change to either belongs here too.
constexpr const char* UsageText =
    "usage: lexivane-coverage --index FILE --files DIR [--freedict-dir DIR]\n"
    "                         [--wordnet DIR] [--min PERCENT] [LANGUAGE ...]\n"
    "       lexivane-coverage -h | --help | --version\n"
    "\n"
    "Checks that the built data lists every source headword the word search\n"
    "can reach, per language (all seven without LANGUAGE), and how much of\n"
    "each definitions file's room for entry records is used.\n"
    "\n"
    "  --index FILE         the index image (build/data/index.img)\n"
    "  --files DIR          the folder of the definitions files (build/bin/Files)\n"
    "  --freedict-dir DIR   the FreeDict sources (default /usr/share/dictd)\n"
    "  --wordnet DIR        the WordNet source (default /usr/share/wordnet)\n"
    "  --min PERCENT        coverage each language must reach (default 99.9)\n"
    "An option's value may also follow an \"=\" (--min=99).\n"
    "\n"
    "Exit codes: 0 every language reaches --min; 1 one does not, or a file\n"
    "cannot be read; 2 usage error.\n";

int Usage(const std::string& problem) {
    return lexivane::tools::UsageError("lexivane-coverage", problem);
}

// Formats one line of the table. The widths follow the heading that Coverage prints, so a column
// added or widened here needs the same change there. The 100.0 comes first in the last argument to
// make the division a floating-point one: with the limit 0xFFFFFF, an offset of 0x800000 shows as
// 50.0%.
std::string Row(const std::string& language, const LanguageCoverage& c, const RecordUse& use) {
    char row[256];
    std::snprintf(row, sizeof row,
                  "%-10s %9zu %9zu %9zu %8.3f%% %7zu %9zu %8zu %7zu %10zu %9u %5.1f%%",
                  language.c_str(), c.headwords, c.reachable, c.listed, c.Percent(), c.longerThan30,
                  c.nonLetterInFirstThree, c.noTranslationInSource, c.cannotBeStored, use.fileBytes,
                  use.lastRecordOffset, 100.0 * use.lastRecordOffset / lexivane::MaxRecordOffset);
    return row;
}

// The initial values are the defaults of the command line. The two paths without one stay empty
// until given, which is how ParseOptions notices that they are absent.
struct Options {
    std::string indexPath, filesDir;
    std::string freedictDir = "/usr/share/dictd", wordnetDir = "/usr/share/wordnet";
    double minimum = 99.9;
    std::vector<std::string> languages;  // empty: all
};

// The options, or a usage problem.
std::variant<Options, std::string> ParseOptions(const std::vector<std::string>& args) {
    static constexpr OptionSpec Known[] = {{"--index", true},
                                           {"--files", true},
                                           {"--freedict-dir", true},
                                           {"--wordnet", true},
                                           {"--min", true}};
    // The first argument is the program's name and is left out.
    const ParsedArguments parsed = ParseArguments({args.begin() + 1, args.end()}, Known);
    if (!parsed.error.empty()) return parsed.error;
    Options options;
    std::string unknown;  // a LANGUAGE that is none of the seven
    // Options are applied in the order given, so a repeated one takes its last value, while
    // language names add up.
    for (const ParsedArgument& argument : parsed.arguments) {
        const std::string& arg = argument.name;
        const std::string& value = argument.value;
        if (argument.IsOption()) {
            if (arg == "--index") options.indexPath = value;
            if (arg == "--files") options.filesDir = value;
            if (arg == "--freedict-dir") options.freedictDir = value;
            if (arg == "--wordnet") options.wordnetDir = value;
            if (arg == "--min") {
                char* end = nullptr;
                options.minimum = std::strtod(value.c_str(), &end);
                // The first test catches a value with no number at its start, such as "abc" or an
                // empty one; the second catches text after the number, as in "99%".
                if (end == value.c_str() || *end != '\0') return "--min: not a number: " + value;
            }
        } else {
            // The problem is noted rather than returned at once, because its message lists the
            // languages found in the --files folder and that option may come later. Of several
            // unknown names the last is reported.
            if (!lexivane::FindLanguage(value)) unknown = value;
            options.languages.push_back(value);
        }
    }
    // Must come before the report of an unknown language, which reads filesDir.
    if (options.indexPath.empty() || options.filesDir.empty()) {
        return std::string("--index and --files are required");
    }
    if (!unknown.empty()) {
        return "unknown language " + unknown + "; languages in " + options.filesDir + ": " +
               LanguagesWithFiles(options.filesDir);
    }
    return options;
}

// Checks one language and prints its row; true when it reaches the minimum.
bool CheckLanguage(lexivane::TTranslator& translator, const Language& language,
                   const Options& options) {
    const std::string dat = options.filesDir + "/" + language.fileName;
    // A null freedictCode marks the language whose source is WordNet. A std::string must not be
    // built from a null pointer, hence the test; the empty code is then not used.
    const std::string code = language.freedictCode ? language.freedictCode : "";
    // The code becomes part of both file names: with "nld" and the default folder, the index is
    // /usr/share/dictd/freedict-eng-nld.index.
    const ImportResult source =
        language.freedictCode
            ? ImportFreeDict(options.freedictDir + "/freedict-eng-" + code + ".index",
                             options.freedictDir + "/freedict-eng-" + code + ".dict.dz")
            : ImportWordNet(options.wordnetDir);
    // Tested here so that an absent file is reported by its path before the engine is pointed at
    // it.
    if (!std::filesystem::exists(lexivane::PathFromUtf8(dat))) {
        throw ImportError(dat + ": no such file");
    }
    // Must precede CheckCoverage, whose searches run against the open definitions file. One
    // translator serves all the languages checked, so each has to set its own file first.
    translator.SetDefinitionFile(lexivane::PathFromUtf8(dat));
    const LanguageCoverage coverage = CheckCoverage(translator, source);
    // MeasureRecordUse runs before the row is written, so if it throws, no part of the row
    // appears.
    std::cout << Row(language.name, coverage, MeasureRecordUse(dat)) << '\n';
    for (const std::string& missing : coverage.missing) {
        std::cout << "    not listed: \"" << missing << "\"\n";
    }
    if (coverage.lookupErrors > 0)
        std::cout << "    lookups that raised: " << coverage.lookupErrors << '\n';
    // Compares the exact share, not the three decimals shown: 99.8996 prints as 99.900% and still
    // misses a minimum of 99.9. A language with nothing reachable counts as 100 percent. Lookup
    // errors lower the result just through the headwords they leave unlisted.
    return coverage.Percent() >= options.minimum;
}

// Answers help and version first, so that they work without the required options, then parses the
// options, loads the index image and checks the wanted languages with one engine. A language below
// the minimum does not stop the others; an exception does.
int Coverage(int argc, char** argv) {
    const std::vector<std::string> args = lexivane::Utf8Arguments(argc, argv);
    if (const auto answered =
            AnswerHelpOrVersion({args.begin() + 1, args.end()}, "lexivane-coverage", UsageText)) {
        return *answered;
    }
    const auto parsed = ParseOptions(args);
    if (const auto* problem = std::get_if<std::string>(&parsed)) return Usage(*problem);
    // Refers into parsed, which therefore has to live as long as options is used.
    const Options& options = std::get<Options>(parsed);

    std::ifstream in(lexivane::PathFromUtf8(options.indexPath), std::ios::binary);
    if (!in) {
        std::cerr << VisibleMessage(options.indexPath) << ": cannot open the file\n";
        return 1;
    }
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());

    std::cout << "language   headwords reachable    listed  coverage  >30ch nonletter1-3 "
                 "no-trans no-store  dat-bytes last-rec  of-limit\n";
    bool ok = true;
    try {
        lexivane::TTranslator translator(image);
        // Follows the table of languages, not the command line: rows come in the table's order,
        // and a language named twice is checked once.
        for (const Language& language : Languages) {
            const auto& wanted = options.languages;
            if (wanted.empty() ||
                std::find(wanted.begin(), wanted.end(), language.name) != wanted.end()) {
                // The call stands left of && on purpose. The other way round, the first language
                // below the minimum would keep the later ones from being checked.
                ok = CheckLanguage(translator, language, options) && ok;
            }
        }
    } catch (const std::bad_alloc&) {
        throw;  // RunTool's to report
    } catch (const std::exception& error) {
        // Ends the run at the first language that cannot be read: the rows already printed stay,
        // but later languages and the legend of the columns are left out.
        std::cerr << VisibleMessage(error.what()) << '\n';
        return 1;
    }
    std::cout << "columns: >30ch and nonletter1-3 cannot be reached by design; no-trans (nothing\n"
                 "to translate in the source) and no-store (characters beyond Windows-1252)\n"
                 "are kept apart; last-rec is the highest stored record offset, of-limit its\n"
                 "share of 0xFFFFFF.\n";
    return ok ? 0 : 1;
}

}  // namespace

// The conversion of the arguments happens inside Coverage, so it too runs under RunTool, as does
// whatever Coverage throws on.
int main(int argc, char** argv) {
    return lexivane::tools::RunTool("lexivane-coverage", 1, [&] { return Coverage(argc, argv); });
}
