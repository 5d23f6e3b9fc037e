// lexivane-lookup: looks words up in the compiled data from the command
// line, as the window does (word search) or exactly (--exact), or prints
// what the window suggests for them (--suggest). Parses the arguments,
// opens the data, prints one result per word.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BuiltInIndex.h"
#include "CommandLine.h"
#include "ConsoleText.h"
#include "DataFolder.h"
#include "Errors.h"
#include "FileFailure.h"
#include "Format.h"
#include "LanguageChoice.h"
#include "Languages.h"
#include "LookupOptions.h"
#include "LookupOutput.h"
#include "ProgramFolder.h"
#include "RegularFile.h"
#include "SavedLanguage.h"
#include "StandardOutput.h"
#include "ToolMain.h"
#include "ToolOptions.h"
#include "Translator.h"
#include "Utf8.h"
#include "Utf8Path.h"
#include "WordLookup.h"

namespace {

namespace fs = std::filesystem;
using namespace lexivane;
using namespace lexivane::tools;

// Found or not, as grep tells it; each kind of error its own code.
constexpr int ExitFound = 0;
constexpr int ExitNoneFound = 1;
constexpr int ExitFile = 3;
constexpr int ExitLookupRaised = 4;
constexpr int ExitOutputFailed = 5;

constexpr const char* Usage =
    "usage: lexivane-lookup [--index FILE] [--defs FILE | --lang LANGUAGE]\n"
    "                       [--exact | --suggest] [--json] WORD...\n"
    "       lexivane-lookup -h | --help | --version\n"
    "\n"
    "  --index FILE   index image to use instead of the one built in\n"
    "  --defs FILE    definitions file to look words up in\n"
    "  --lang NAME    use NAME.dat in Files/ beside this program or, for an\n"
    "                 installed copy, in the installed window's Files/; NAME\n"
    "                 in any case, or its code: en de fr nl it es pt\n"
    "  --exact        one lookup of WORD as given, with its result code and\n"
    "                 every result (empty translations included); without it,\n"
    "                 the window's word search on WORD's letters\n"
    "  --suggest      the suggestions the window offers when a word lists\n"
    "                 nothing: headwords with the same letters, base forms and\n"
    "                 close spellings of WORD, best first, whether or not WORD\n"
    "                 lists rows itself (they need NAME.keys beside NAME.dat);\n"
    "                 as text, their count \" Suggestions: N\" on standard error\n"
    "  --json         one JSON object a line per WORD; without it, rows\n"
    "                 \"headword=translation\" with control characters and an\n"
    "                 \"=\" of the headword escaped as the word lists do, and\n"
    "                 the count \" Entries: N\" on standard error\n"
    "An option's value may also follow an \"=\" (--lang=German). Without\n"
    "--defs and --lang, the language is $LEXIVANE_LANG, else the one the\n"
    "window saved.\n"
    "\n"
    "Exit codes: 0 a row (or suggestion) was found; 1 none was; 2 usage error; 3 a file that\n"
    "cannot be opened; 4 a lookup raised an error; 5 the output could not be\n"
    "written.\n";

struct Failure {
    std::string message;
    int exitCode = ExitFile;
};

// Looked at before it is read: a FIFO would block the read for ever, and a
// file larger than the reader can address is no index image.
std::vector<uint8_t> ReadIndexImage(const std::string& path) {
    try {
        const std::string bytes = files::ReadRegularFile(PathFromUtf8(path), MaxStreamSize);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    } catch (const files::FileFailure& failure) {
        throw Failure{"cannot open index image: " + std::string(failure.what())};
    }
}

std::unique_ptr<TTranslator> OpenTranslator(const LookupOptions& options, const char* argv0) {
    auto translator =
        options.indexPath.empty()
            ? std::make_unique<TTranslator>(BuiltInIndexImage(), TTranslator::ReadInPlace{})
            : std::make_unique<TTranslator>(ReadIndexImage(options.indexPath));
    const fs::path folder = DataFolder(ProgramFolder(argv0));
    const Language* language = nullptr;
    if (options.defsPath.empty()) {
        const char* environment = std::getenv("LEXIVANE_LANG");
        const LanguageChoice choice = ChooseLanguage(
            options.language, environment ? environment : "", SavedLanguage(), folder);
        if (!choice.language) throw Failure{choice.error, ExitUsage};
        language = choice.language;
    }
    // The definitions file stays a path in the platform's own form from the
    // program's folder to the open.
    const fs::path defs = language ? folder / language->fileName : PathFromUtf8(options.defsPath);
    std::error_code error;
    if (!fs::is_regular_file(defs, error)) {
        std::string problem = "no definitions file \"" + Utf8FromPath(defs) + "\"";
        if (options.defsPath.empty()) problem += "; languages there: " + LanguagesWithFiles(folder);
        throw Failure{problem};
    }
    try {
        translator->SetDefinitionFile(defs);
    } catch (const OpenError& open) {
        throw Failure{open.what()};
    }
    return translator;
}

void Complain(const std::string& message) { WriteText(stderr, "lexivane-lookup: " + message); }

int Lookup(int argc, char** argv) {
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    const std::vector<std::string> args(arguments.begin() + 1, arguments.end());
    if (const auto answered = AnswerHelpOrVersion(args, "lexivane-lookup", Usage)) {
        return *answered;
    }
    const ParsedLookupOptions parsed = ParseLookupOptions(args);
    if (!parsed.error.empty()) return UsageError("lexivane-lookup", parsed.error);
    const LookupOptions& options = parsed.options;
    // Text rows end as text does on the platform; JSON Lines are the same
    // bytes everywhere.
    if (options.json) WriteStandardOutputAsBytes();
    std::unique_ptr<TTranslator> translator;
    try {
        translator = OpenTranslator(options, argv[0]);
    } catch (const Failure& failure) {
        Complain(failure.message + "\n");
        return failure.exitCode;
    } catch (const std::bad_alloc&) {
        throw;  // RunTool's to report
    } catch (const std::exception& failure) {
        // A path the file system refuses (a filesystem_error) is a file that
        // cannot be opened like any other.
        Complain(std::string("cannot open: ") + failure.what() + "\n");
        return ExitFile;
    }

    bool found = false;
    bool raised = false;
    SearchPrinter printer(stdout, options.json);
    Suggester suggester;
    for (const std::string& word : options.words) {
        const std::u16string text = ToUtf16(DecodeUtf8Lenient(word));
        WordResult result;
        size_t rows = 0;
        if (options.suggest) {
            result = SuggestFor(*translator, suggester, text);
            const std::string shown =
                options.json ? FormatSuggestionsJson(result) : FormatText(result, false);
            WriteText(stdout, shown);
            rows = result.rows.size();
        } else if (options.exact) {
            result = LookUpExactly(*translator, text);
            const std::string shown =
                options.json ? FormatJson(result, true) : FormatText(result, true);
            WriteText(stdout, shown);
            rows = result.rows.size();
        } else {
            // The rows go out as the search finds them; none is kept.
            printer.Begin(PlainLetters(text));
            result = StreamSearch(*translator, text,
                                  [&printer](std::u16string_view key, std::u16string_view value) {
                                      printer.Row(key, value);
                                  });
            printer.End(result.error);
            rows = printer.RowCount();
        }
        found = found || rows > 0;
        raised = raised || result.error.has_value();
        if (options.json) continue;
        // Standard error is not buffered: the rows go first, so that on a
        // terminal the count and any error follow the rows they belong to.
        std::fflush(stdout);
        if (options.suggest) {
            WriteText(stderr, SuggestionsLine(rows));
        } else if (!options.exact) {
            WriteText(stderr, EntriesLine(rows));
        }
        if (result.error) {
            Complain(word + ": " + *result.error + "\n");
        }
    }
    return raised ? ExitLookupRaised : found ? ExitFound : ExitNoneFound;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("lexivane-lookup", ExitOutputFailed, [&] { return Lookup(argc, argv); });
}
