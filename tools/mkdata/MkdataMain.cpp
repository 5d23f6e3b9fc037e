// lexivane-mkdata: compiles word lists into the index image and the
// definitions files. Parses the arguments, runs the compiler, reports.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "CompileError.h"
#include "Compiler.h"
#include "ConsoleText.h"
#include "OptionParser.h"
#include "Report.h"
#include "ToolMain.h"
#include "ToolOptions.h"
#include "VisibleMessage.h"

namespace {

using namespace lexivane::tools;

// Turns the command line into CompileOptions, hands them to Compile and maps the way it ends to an
// exit code. Requests for help or the version are answered first; then the arguments are parsed
// and checked, so a malformed command line never starts a compilation. Failures of Compile arrive
// as exceptions and are sorted by type.
constexpr int ExitInput = 1;
constexpr int ExitFile = 3;

constexpr const char* Usage =
    "usage: lexivane-mkdata [--drop-bad] [--wordnet DIR] --out DIR\n"
    "                       LANGUAGE=WORDLIST [LANGUAGE=WORDLIST ...]\n"
    "       lexivane-mkdata -h | --help | --version\n"
    "\n"
    "Compiles word lists into DIR/index.img (all headwords of all lists),\n"
    "DIR/<LANGUAGE>.dat and DIR/<LANGUAGE>.keys per list, and DIR/BaseForms.keys\n"
    "(the .keys files serve the suggestions offered when a word lists nothing).\n"
    "LANGUAGE is one of English, German, French, Dutch, Italian, Spanish,\n"
    "Portuguese. A word list is UTF-8 text, one\n"
    "\"headword<TAB>translation\" a line; \\n, \\t and \\\\ in a translation stand\n"
    "for line feed, tab and backslash; blank lines and lines beginning with #\n"
    "are ignored; a repeated headword gets its translations joined with \"; \".\n"
    "\n"
    "  --drop-bad       skip lines that cannot be represented instead of failing\n"
    "  --out DIR        the folder to write to; also --out=DIR\n"
    "  --wordnet DIR    WordNet 3.0's folder: its exception lists (*.exc) give\n"
    "                   the suggestions' irregular base forms, cntlist.rev how\n"
    "                   common each word is; also --wordnet=DIR\n"
    "\n"
    "Exit codes: 0 done; 1 input that cannot be represented (file:line: what);\n"
    "2 usage error; 3 a file that cannot be read or written. On failure no\n"
    "output file is changed (should an old file fail to go back in place, the\n"
    "message names where it was kept).\n";

int UsageError(const std::string& message) {
    // The qualified name is needed: this one-argument function hides the library's function of the
    // same name from unqualified lookup.
    return lexivane::tools::UsageError("lexivane-mkdata", message);
}

int Failed(const std::exception& error, int exitCode) {
    WriteText(stderr, "lexivane-mkdata: " + VisibleMessage(error.what()) + "\n");
    return exitCode;
}

int Mkdata(int argc, char** argv) {
    const std::vector<std::string> args = lexivane::Utf8Arguments(argc, argv);
    // Runs before the checks for --out and word lists, so help can be had without either. The
    // first argument, the program name, is skipped here and in the parsing below.
    if (const auto answered =
            AnswerHelpOrVersion({args.begin() + 1, args.end()}, "lexivane-mkdata", Usage)) {
        return *answered;
    }
    static constexpr OptionSpec Known[] = {
        {"--out", true}, {"--wordnet", true}, {"--drop-bad", false}};
    const ParsedArguments parsed = ParseArguments({args.begin() + 1, args.end()}, Known);
    if (!parsed.error.empty()) return UsageError(parsed.error);
    CompileOptions options;
    // A repeated --out or --wordnet replaces the earlier value, while word lists add up in the
    // order given.
    for (const ParsedArgument& argument : parsed.arguments) {
        const std::string& arg = argument.value;
        if (argument.name == "--out") {
            options.outDir = arg;
        } else if (argument.name == "--wordnet") {
            options.wordnetDir = arg;
        } else if (argument.name == "--drop-bad") {
            options.dropBadLines = true;
        } else if (const size_t eq = arg.find('='); eq != std::string::npos && eq > 0) {
            // The split is at the first "=", so a path may contain more of them:
            // "German=lists/a=b.txt" gives the language "German" and the path "lists/a=b.txt". An
            // argument that begins with "=" has no language and falls through to the unexpected
            // ones. The language name itself is passed on unchecked.
            if (eq + 1 == arg.size()) return UsageError("no word list for " + arg);
            options.lists.push_back({arg.substr(0, eq), arg.substr(eq + 1)});
        } else {
            return UsageError("unexpected argument \"" + arg + "\"");
        }
    }
    if (options.outDir.empty()) return UsageError("--out DIR is required");
    if (options.lists.empty()) return UsageError("no LANGUAGE=WORDLIST given");
    try {
        WriteText(stdout, FormatReport(Compile(options)));
        return 0;
    } catch (const OptionError& error) {
        // An OptionError from Compile ends like a bad command line, not like bad input.
        return UsageError(error.what());
    } catch (const InputError& error) {
        return Failed(error, ExitInput);
    } catch (const FileError& error) {
        return Failed(error, ExitFile);
    } catch (const std::bad_alloc&) {
        // This handler must stay ahead of the std::exception one, which would otherwise catch
        // bad_alloc as its base class and return ExitFile here.
        throw;  // RunTool's to report
    } catch (const std::exception& error) {
        return Failed(error, ExitFile);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool("lexivane-mkdata", ExitFile, [&] { return Mkdata(argc, argv); });
}
