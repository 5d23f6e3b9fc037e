// lexivane-lookup: looks words up in the compiled data from the command
// line, as the window does (word search) or exactly (--exact), or prints
// what the window suggests for them (--suggest). Parses the arguments,
// opens the data, prints one result per word, given on the command line or,
// when none is, read from standard input line by line.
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
#include "InputLines.h"
#include "LanguageChoice.h"
#include "Languages.h"
#include "LookupOptions.h"
#include "LookupOutput.h"
#include "ProgramFolder.h"
#include "RegularFile.h"
#include "SavedLanguage.h"
#include "StandardOutput.h"
#include "SuggestionKeys.h"
#include "ToolMain.h"
#include "ToolOptions.h"
#include "Translator.h"
#include "Utf8.h"
#include "Utf8Path.h"
#include "VisibleMessage.h"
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
    "usage: lexivane-lookup [--index FILE] [--defs FILE | -l LANGUAGE]\n"
    "                       [-e | -s] [-j] [WORD...]\n"
    "       lexivane-lookup -h | --help | --version\n"
    "\n"
    "Looks each WORD up or, when none is given, each line of standard input\n"
    "as it comes.\n"
    "\n"
    "  --index FILE      index image to use instead of the one built in\n"
    "  --defs FILE       definitions file to look words up in\n"
    "  -l, --lang NAME   use NAME.dat in Files/ beside this program or, for an\n"
    "                    installed copy, in the installed window's Files/;\n"
    "                    NAME in English or in its own language, or its\n"
    "                    ISO 639 code, in any case (German, deutsch, de, ger)\n"
    "  -e, --exact       one lookup of WORD as given, with its result code and\n"
    "                    every result (empty translations included); without\n"
    "                    it, the window's word search on WORD's letters\n"
    "  -s, --suggest     the suggestions the window offers when a word lists\n"
    "                    nothing: headwords with the same letters, base forms\n"
    "                    and close spellings of WORD, best first, whether or\n"
    "                    not WORD lists rows itself (they need NAME.keys\n"
    "                    beside NAME.dat, compiled with it: exit 3 without\n"
    "                    it); as text, their count \" Suggestions: N\" on\n"
    "                    standard error\n"
    "  -j, --json        one JSON object a line per WORD; without it, rows\n"
    "                    \"headword=translation\" with control characters and\n"
    "                    an \"=\" of the headword escaped as the word lists do,\n"
    "                    and the count \" Entries: N\" on standard error\n"
    "  -h, --help        print this help and exit\n"
    "      --version     print the version and exit\n"
    "\n"
    "An option's value may also follow an \"=\" (--lang=German), a short\n"
    "option's the option itself (-lde). \"--\" ends the options, so that a\n"
    "WORD may begin with \"-\". Without --defs and --lang, the language is\n"
    "$LEXIVANE_LANG, else the one the window saved.\n"
    "\n"
    "Exit codes:\n"
    "  0  at least one row was printed (with --exact, one result; with\n"
    "     --suggest, one suggestion)\n"
    "  1  no word found a row\n"
    "  2  a usage error (an unknown option, a missing value, no language)\n"
    "  3  a file that cannot be opened or read (the index image, a\n"
    "     definitions file, standard input; with --suggest, a suggestion\n"
    "     file that cannot be used)\n"
    "  4  a lookup raised an error or met a damaged entry (a damaged\n"
    "     definitions file; the entry's row is left out)\n"
    "  5  the output could not be written (a full disk)\n";

constexpr const char* DamagedEntryText =
    "damaged entry in the definitions file: its row was left out";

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

// One line of error; what it quotes of the input is made visible.
void Complain(const std::string& message) {
    WriteText(stderr, "lexivane-lookup: " + VisibleMessage(message) + "\n");
}

// Looks words up one at a time and prints each one's answer, keeping only
// whether any was found and whether any raised.
class WordAnswers {
  public:
    WordAnswers(TTranslator& translator, const LookupOptions& options)
        : Translator(translator), Options(options), Printer(stdout, options.json) {}

    void Answer(const std::string& word);
    int ExitCode() const { return Raised ? ExitLookupRaised : Found ? ExitFound : ExitNoneFound; }
    bool SuggestionsAvailable() { return SuggestionSource.Available(Translator); }

  private:
    TTranslator& Translator;
    const LookupOptions& Options;
    SearchPrinter Printer;
    Suggester SuggestionSource;
    bool Found = false;
    bool Raised = false;
};

void WordAnswers::Answer(const std::string& word) {
    const std::u16string text = ToUtf16(DecodeUtf8Lenient(word));
    WordResult result;
    size_t rows = 0;
    const uint64_t damagedBefore = Translator.DamagedEntriesRead();
    if (Options.suggest) {
        result = SuggestFor(Translator, SuggestionSource, text);
        WriteText(stdout, Options.json ? FormatSuggestionsJson(result) : FormatText(result, false));
        rows = result.rows.size();
    } else if (Options.exact) {
        result = LookUpExactly(Translator, text);
        WriteText(stdout, Options.json ? FormatJson(result, true) : FormatText(result, true));
        rows = result.rows.size();
    } else {
        // The rows go out as the search finds them; none is kept.
        Printer.Begin(PlainLetters(text));
        result = StreamSearch(Translator, text,
                              [this](std::u16string_view key, std::u16string_view value) {
                                  Printer.Row(key, value);
                              });
        Printer.End(result.error);
        rows = Printer.RowCount();
    }
    Found = Found || rows > 0;
    Raised = Raised || result.error.has_value();
    // A damaged entry's row is left out, and said on standard error
    // whatever the output's form: a script must not take the rows for the
    // whole answer.
    const bool damaged = Translator.DamagedEntriesRead() != damagedBefore;
    Raised = Raised || damaged;
    // Standard error is not buffered: the rows go first, so that on a
    // terminal the count and any error follow the rows they belong to, and
    // a program that reads the answers as it hands words over gets each
    // word's before it sends the next.
    std::fflush(stdout);
    if (Options.json) {
        if (damaged) Complain(word + ": " + DamagedEntryText);
        return;
    }
    if (Options.suggest) {
        WriteText(stderr, SuggestionsLine(rows));
    } else if (!Options.exact) {
        WriteText(stderr, EntriesLine(rows));
    }
    if (result.error) Complain(word + ": " + *result.error);
    if (damaged) Complain(word + ": " + DamagedEntryText);
}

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
        Complain(failure.message);
        return failure.exitCode;
    } catch (const std::bad_alloc&) {
        throw;  // RunTool's to report
    } catch (const std::exception& failure) {
        // A path the file system refuses (a filesystem_error) is a file that
        // cannot be opened like any other.
        Complain(std::string("cannot open: ") + failure.what());
        return ExitFile;
    }

    WordAnswers answers(*translator, options);
    // No suggestion from an unusable file is not "none found".
    if (options.suggest && !answers.SuggestionsAvailable()) {
        Complain("suggestions are unavailable: \"" +
                 Utf8FromPath(SuggestionKeys::PathFor(translator->DefinitionFile())) +
                 "\" is missing, damaged or of another compile than the definitions file");
        return ExitFile;
    }
    if (!options.words.empty()) {
        for (const std::string& word : options.words) answers.Answer(word);
        return answers.ExitCode();
    }
    InputLines input(stdin);
    std::string word;
    while (input.Next(word)) answers.Answer(word);
    if (input.Failed()) {
        Complain(std::string("cannot read the standard input: ") + std::strerror(errno));
        return ExitFile;
    }
    return answers.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("lexivane-lookup", ExitOutputFailed, [&] { return Lookup(argc, argv); });
}
