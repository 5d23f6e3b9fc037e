// Runs every example the README and the manual pages show, a "$ command"
// line followed by what it prints, and compares the output, so that the
// documents stay true. In the output shown, a line "..." stands for any
// number of lines, and a line ending in "..." for any line that begins
// with the text before it. Standard error is shown where a terminal shows
// it, after the standard output written before it.
//
// The examples show the full dictionaries. On a build with the sample data
// (its Files/ are the sample's) only the commands are checked: each must be
// one the tool accepts, ending with status 0 or 1.
//
// The exit codes, too, are compared where they are written: each program's
// help, its manual page and the README.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;

struct Example {
    std::string where;  // file:line of the command
    std::string command;
    std::vector<std::string> output;
};

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Roff's escapes as the examples use them, turned back into text.
std::string FromRoff(const std::string& line) {
    static const std::pair<std::string, std::string> escapes[] = {
        {"\\-", "-"}, {"\\(aq", "'"}, {"\\(dq", "\""}, {"\\&", ""}, {"\\e", "\\"}};
    std::string text;
    for (size_t k = 0; k < line.size();) {
        bool replaced = false;
        for (const auto& [escape, plain] : escapes) {
            if (line.compare(k, escape.size(), escape) == 0) {
                text += plain;
                k += escape.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) text += line[k++];
    }
    return text;
}

// The README's examples: in its indented blocks, "    $ command" and the
// indented lines after it, up to a blank line or the next command.
std::vector<Example> ReadmeExamples(const fs::path& readme) {
    std::vector<Example> examples;
    bool inExample = false;
    int number = 0;
    for (const std::string& line : Lines(readme)) {
        ++number;
        if (line.starts_with("    $ ")) {
            examples.push_back({"README.md:" + std::to_string(number), line.substr(6), {}});
            inExample = true;
        } else if (inExample && line.starts_with("    ")) {
            examples.back().output.push_back(line.substr(4));
        } else {
            inExample = false;
        }
    }
    return examples;
}

// A manual page's examples: in its .EX blocks, "$ command" and the lines
// after it, up to .EE or the next command.
std::vector<Example> ManualExamples(const fs::path& page) {
    std::vector<Example> examples;
    bool inBlock = false;
    int number = 0;
    for (const std::string& line : Lines(page)) {
        ++number;
        if (line == ".EX" || line == ".EE") {
            inBlock = line == ".EX";
        } else if (inBlock && line.starts_with("$ ")) {
            examples.push_back({page.filename().string() + ":" + std::to_string(number),
                                FromRoff(line.substr(2)),
                                {}});
        } else if (inBlock && !examples.empty()) {
            examples.back().output.push_back(FromRoff(line));
        }
    }
    return examples;
}

bool LineMatches(const std::string& shown, const std::string& printed) {
    if (shown.ends_with("...")) return printed.starts_with(shown.substr(0, shown.size() - 3));
    return shown == printed;
}

// Whether `printed` from line p on fits `shown` from line s on.
bool OutputMatches(const std::vector<std::string>& shown, size_t s,
                   const std::vector<std::string>& printed, size_t p) {
    if (s == shown.size()) return p == printed.size();
    if (shown[s] == "...") {
        for (size_t skip = p; skip <= printed.size(); ++skip) {
            if (OutputMatches(shown, s + 1, printed, skip)) return true;
        }
        return false;
    }
    return p < printed.size() && LineMatches(shown[s], printed[p]) &&
           OutputMatches(shown, s + 1, printed, p + 1);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    return test::ReadBytes(a) == test::ReadBytes(b);
}

class DocumentedExamplesTest : public ::testing::Test {
  protected:
    // A folder as the examples expect it: build/ is this build, the tools
    // are on PATH, en.txt and de.txt are word lists.
    DocumentedExamplesTest() {
        fs::create_directory_symlink(LEXIVANE_BINARY_DIR, Folder.Path() / "build");
        fs::copy_file(fs::path(LEXIVANE_SAMPLE_LISTS) / "English.txt", Folder.Path() / "en.txt");
        fs::copy_file(fs::path(LEXIVANE_SAMPLE_LISTS) / "German.txt", Folder.Path() / "de.txt");
    }

    // The example's command run by the shell in the folder, both outputs
    // together as a terminal shows them.
    test::RunResult Run(const Example& example) {
        const std::string script = "cd \"$1\" && PATH=\"$2:$PATH\" && unset LEXIVANE_LANG && {\n" +
                                   example.command + "\n} 2>&1";
        return test::RunProgram("/bin/sh", {"-c", script, "sh", test::Arg(Folder.Path()),
                                            test::Arg(fs::path(LEXIVANE_BINARY_DIR) / "bin")});
    }

    support::TempFolder Folder;
};

TEST_F(DocumentedExamplesTest, EveryExampleShowsWhatItPrints) {
    const fs::path source = LEXIVANE_SOURCE_DIR;
    std::vector<Example> examples = ReadmeExamples(source / "README.md");
    for (const char* page : {"lexivane-lookup.1", "lexivane-mkdata.1", "lexivane.1"}) {
        const std::vector<Example> more = ManualExamples(source / "man" / page);
        examples.insert(examples.end(), more.begin(), more.end());
    }
    ASSERT_GE(examples.size(), 10u) << "the examples were not found";
    const bool fullData = !SameBytes(fs::path(LEXIVANE_FILES_DIR) / "German.dat",
                                     fs::path(LEXIVANE_SAMPLE_DIR) / "Files" / "German.dat");
    for (const Example& example : examples) {
        SCOPED_TRACE(example.where + ": $ " + example.command);
        const test::RunResult run = Run(example);
        // The compiler's example reads the word lists given, not the build's data.
        if (fullData || example.command.starts_with("lexivane-mkdata")) {
            EXPECT_TRUE(OutputMatches(example.output, 0, SplitLines(run.out), 0)) << "it prints:\n"
                                                                                  << run.out;
        } else {
            EXPECT_LE(run.exitCode, 1) << run.out;
        }
    }
}

// Words joined by single spaces.
std::string Squeezed(const std::string& text) {
    std::istringstream words(text);
    std::string squeezed;
    for (std::string word; words >> word;) squeezed += (squeezed.empty() ? "" : " ") + word;
    return squeezed;
}

// The exit codes a --help lists under "Exit codes:", "  N  meaning" with
// the meaning running on over indented lines: code to meaning.
std::map<std::string, std::string> HelpExitCodes(const std::string& help) {
    std::map<std::string, std::string> codes;
    std::istringstream in(help.substr(help.find("Exit codes:")));
    std::string code;
    for (std::string line; std::getline(in, line);) {
        if (line.size() > 3 && line.starts_with("  ") && line[2] != ' ') {
            code = line.substr(2, line.find(' ', 2) - 2);
            line = line.substr(2 + code.size());
        }
        if (!code.empty()) codes[code] = Squeezed(codes[code] + " " + line);
    }
    return codes;
}

// The codes of a manual page's EXIT STATUS, ".TP", ".B N", then the
// meaning, its mark-up taken out and its closing ";" or ".".
std::map<std::string, std::string> ManualExitCodes(const fs::path& page) {
    std::map<std::string, std::string> codes;
    bool inSection = false;
    std::string code;
    for (const std::string& line : Lines(page)) {
        if (line.starts_with(".SH")) inSection = line == ".SH EXIT STATUS";
        if (!inSection || line == ".TP" || line.starts_with(".SH")) continue;
        if (line.starts_with(".B ") && line.size() == 4) {
            code = line.substr(3);
        } else if (!code.empty()) {
            std::string text = FromRoff(line);
            if (text.starts_with(".BR ")) {
                text = text.substr(4);
                std::erase(text, ' ');
            }
            codes[code] = Squeezed(codes[code] + " " + text);
        }
    }
    for (auto& [number, meaning] : codes) {
        if (meaning.ends_with(';') || meaning.ends_with('.')) meaning.pop_back();
    }
    return codes;
}

// The README's table of lexivane-lookup's codes, "| N | meaning |".
std::map<std::string, std::string> ReadmeExitCodes(const fs::path& readme) {
    std::map<std::string, std::string> codes;
    for (std::string line : Lines(readme)) {
        if (line.size() < 6 || !line.starts_with("| ") || !std::isdigit(line[2]) ||
            line[3] != ' ') {
            continue;
        }
        std::erase(line, '`');
        codes[line.substr(2, 1)] = Squeezed(line.substr(5, line.rfind(" |") - 5));
    }
    return codes;
}

// The exit codes read alike wherever they are written: the help, the
// manual page and, for the lookup tool, the README's table. (They had
// drifted apart: codes missing, --suggest left out of code 0.)
TEST(DocumentedExitCodesTest, HelpManualAndReadmeSayTheSame) {
    const fs::path source = LEXIVANE_SOURCE_DIR;
    const std::string help = test::RunProgram(LEXIVANE_LOOKUP_EXE, {"--help"}).out;
    const std::map<std::string, std::string> codes = HelpExitCodes(help);
    ASSERT_EQ(codes.size(), 6u) << help;
    EXPECT_EQ(ManualExitCodes(source / "man" / "lexivane-lookup.1"), codes);
    EXPECT_EQ(ReadmeExitCodes(source / "README.md"), codes);
    const fs::path program = fs::path(LEXIVANE_BINARY_DIR) / "bin" / "lexivane";
    if (fs::exists(program)) {
        const std::string programHelp = test::RunProgram(program, {"--help"}).out;
        const std::map<std::string, std::string> programCodes = HelpExitCodes(programHelp);
        ASSERT_EQ(programCodes.size(), 3u) << programHelp;
        EXPECT_EQ(ManualExitCodes(source / "man" / "lexivane.1"), programCodes);
    }
}

TEST(DocumentedExamplesMatchingTest, EllipsesStandForLinesAndLineEnds) {
    const std::vector<std::string> printed = {"a=1", "b=2", "c=3", " Entries: 3"};
    const struct {
        std::vector<std::string> shown;
        bool matches;
    } cases[] = {
        {{"a=1", "b=2", "c=3", " Entries: 3"}, true},
        {{"a=1", "...", " Entries: 3"}, true},
        {{"a=...", "b=2", "...", " Entries: 3"}, true},
        {{"...", "c=3", " Entries: 3"}, true},
        {{"a=1", "...", "b=2", "c=3", " Entries: 3", "..."}, true},
        {{"a=1", "b=2", " Entries: 3"}, false},
        {{"a=1", "b=...", " Entries: 3"}, false},
        {{"a=1", "..."}, true},
        {{"b=2", "..."}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OutputMatches(c.shown, 0, printed, 0), c.matches)
            << ::testing::PrintToString(c.shown);
    }
}

}  // namespace
}  // namespace lexivane::tools
