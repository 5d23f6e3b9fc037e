// lexivane-lookup: looks words up in the compiled data from the command
// line, as the window does (word search) or exactly (--exact). Parses the
// arguments, opens the data, prints one result per word.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuiltInIndex.h"
#include "CommandLine.h"
#include "DataFolder.h"
#include "Errors.h"
#include "FileFailure.h"
#include "Format.h"
#include "Languages.h"
#include "LookupOptions.h"
#include "LookupOutput.h"
#include "ProgramFolder.h"
#include "RegularFile.h"
#include "StandardOutput.h"
#include "ToolOptions.h"
#include "Translator.h"
#include "Utf8Path.h"
#include "WordLookup.h"
#include "mkdata/Utf8.h"

namespace {

namespace fs = std::filesystem;
using namespace lexivane;
using namespace lexivane::tools;

constexpr int ExitLookupRaised = 1;
constexpr int ExitOutputFailed = 1;
constexpr int ExitUsage = 2;

constexpr const char* Usage =
    "usage: lexivane-lookup [--index FILE] (--defs FILE | --lang LANGUAGE)\n"
    "                       [--exact] [--json] WORD...\n"
    "       lexivane-lookup -h | --help | --version\n"
    "\n"
    "  --index FILE   index image to use instead of the one built in\n"
    "  --defs FILE    definitions file to look words up in\n"
    "  --lang NAME    use NAME.dat in Files/ beside this program or, for an\n"
    "                 installed copy, in the installed window's Files/\n"
    "  --exact        one lookup of WORD as given, with its result code and\n"
    "                 every result (empty translations included); without it,\n"
    "                 the window's word search on WORD's letters\n"
    "  --json         one JSON object a line per WORD; without it, rows\n"
    "                 \"headword=translation\" with control characters and an\n"
    "                 \"=\" of the headword escaped as the word lists do\n"
    "\n"
    "Exit codes: 0 done (also with no rows); 1 a lookup raised an error, or\n"
    "the output could not be written; 2 usage error or a file that cannot be\n"
    "opened.\n";

struct Failure {
    std::string message;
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
    const Language* language = FindLanguage(options.language);
    if (options.defsPath.empty() && !language) {
        throw Failure{"unknown language \"" + options.language +
                      "\"; languages there: " + LanguagesWithFiles(folder)};
    }
    // The definitions file stays a path in the platform's own form from the
    // program's folder to the open.
    const fs::path defs =
        options.defsPath.empty() ? folder / language->fileName : PathFromUtf8(options.defsPath);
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

// Output goes through the buffer of stdout, so a full disk or a closed pipe
// shows only at the flush; a shortened output must not pass for success.
int FinishOutput(int exitCode) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
    std::fprintf(stderr, "lexivane-lookup: cannot write the output: %s\n", std::strerror(errno));
    return ExitOutputFailed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    const std::vector<std::string> args(arguments.begin() + 1, arguments.end());
    if (const auto answered = AnswerHelpOrVersion(args, "lexivane-lookup", Usage)) {
        return FinishOutput(*answered);
    }
    const ParsedLookupOptions parsed = ParseLookupOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lexivane-lookup: %s\n%s", parsed.error.c_str(), Usage);
        return ExitUsage;
    }
    const LookupOptions& options = parsed.options;
    // Text rows end as text does on the platform; JSON Lines are the same
    // bytes everywhere.
    if (options.json) WriteStandardOutputAsBytes();
    std::unique_ptr<TTranslator> translator;
    try {
        translator = OpenTranslator(options, argv[0]);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "lexivane-lookup: %s\n", failure.message.c_str());
        return ExitUsage;
    } catch (const std::exception& failure) {
        // A path the file system refuses (a filesystem_error) is a file that
        // cannot be opened like any other.
        std::fprintf(stderr, "lexivane-lookup: cannot open: %s\n", failure.what());
        return ExitUsage;
    }

    int exitCode = 0;
    SearchPrinter printer(stdout, options.json);
    for (const std::string& word : options.words) {
        const std::u16string text = ToUtf16(DecodeUtf8Lenient(word));
        WordResult result;
        if (options.exact) {
            result = LookUpExactly(*translator, text);
            const std::string shown =
                options.json ? FormatJson(result, true) : FormatText(result, true);
            std::fputs(shown.c_str(), stdout);
        } else {
            // The rows go out as the search finds them; none is kept.
            printer.Begin(PlainLetters(text));
            result = StreamSearch(*translator, text,
                                  [&printer](std::u16string_view key, std::u16string_view value) {
                                      printer.Row(key, value);
                                  });
            printer.End(result.error);
        }
        if (result.error) {
            if (!options.json) {
                std::fprintf(stderr, "lexivane-lookup: %s: %s\n", word.c_str(),
                             result.error->c_str());
            }
            exitCode = ExitLookupRaised;
        }
    }
    return FinishOutput(exitCode);
}
