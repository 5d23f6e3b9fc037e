// What lexivane-mkdata prints after a run: per output file what it stores,
// and per word list what it normalised or dropped, counted, with the first
// line where it happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Compiler.h"
#include "Report.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::tools {
namespace {

TEST(ReportTest, CountsWhatItStoresNormalisesAndDrops) {
    support::TempFolder folder;
    // "House" repeats the text of "house" in its bucket (a redirect),
    // "kitten" that of "cat" in another bucket (a copy, so that each
    // bucket's records lie together).
    test::WriteText(folder.Path() / "en.txt",
                    "house\ta building\nHouse\ta building\n"
                    "cat\ta small animal\nkitten\ta small animal\n");
    std::string german =
        "house\tHaus\n"
        "house\tGeb\xC3\xA4ude\n"
        "quote\t\xE2\x80\x9EZitat\xE2\x80\x9C\n"
        "list\ta,b;c\n";
    german += "long\t" + std::string(300, 'x') + "\n";
    german += "bell\ta\\tb\nalpha\t\xCE\xB1\ncat\tKatze\n";
    test::WriteText(folder.Path() / "de.txt", german);
    CompileOptions options;
    options.outDir = (folder.Path() / "out").string();
    options.lists = {{"English", folder.File("en.txt")}, {"German", folder.File("de.txt")}};
    options.dropBadLines = true;

    const auto note = [&](const std::string& what, int line) {
        return "    " + what + " (first at " + folder.File("de.txt") + ":" + std::to_string(line) +
               ")\n";
    };
    const std::string stored =
        std::string(
            "index.img: 8 headwords in 7 buckets, 87868 bytes\n"
            "English.dat: 4 headwords, 3 tables, 4 entries, 3 records, 0 shared, 1 redirects, "
            "87892 bytes\n"
            "    records by bucket: 1 copies of texts another bucket holds\n"
            "    last record at stored offset 87933 of 16777215 (0.5%)\n") +
        "    1 headwords listed with their first three characters in lower case (first at " +
        folder.File("en.txt") +
        ":2)\n"
        // "House", which German lacks, gets the empty record.
        "German.dat: 6 headwords, 6 tables, 7 entries, 7 records, 0 shared, 0 redirects, "
        "88176 bytes\n"
        "    records by bucket: 0 copies of texts another bucket holds\n"
        "    last record at stored offset 88211 of 16777215 (0.5%)\n";
    EXPECT_EQ(FormatReport(Compile(options)),
              stored + note("1 repeated headwords, translations joined", 2) +
                  note("2 typographic quotes, dashes or ellipses made ASCII", 3) +
                  note("2 spaces inserted after a comma or semicolon", 4) +
                  note("1 translations shortened to 255 characters", 5) +
                  note("1 control characters that cannot be packed, made spaces", 6) +
                  note("1 lines dropped as unrepresentable", 7));
}

// The few lines of WordNet's count list that did not fit, and were
// skipped, are counted with the place of the first.
TEST(ReportTest, CountsTheSkippedLinesOfTheCountList) {
    support::TempFolder folder;
    const auto wordnet = folder.Path() / "wordnet";
    std::filesystem::create_directories(wordnet);
    for (const char* name : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"}) {
        test::WriteText(wordnet / name, "");
    }
    std::string counts;
    for (int k = 0; k < 150; ++k) counts += "house%1:06:00:: 1 12\n";
    counts += "house%1:06:00:: 1 -12\n";
    test::WriteText(wordnet / "cntlist.rev", counts);
    test::WriteText(folder.Path() / "de.txt", "house\tHaus\n");
    CompileOptions options;
    options.outDir = (folder.Path() / "out").string();
    options.wordnetDir = wordnet.string();
    options.lists = {{"German", folder.File("de.txt")}};
    const std::string report = FormatReport(Compile(options));
    EXPECT_NE(report.find("WordNet: 1 count lines skipped (first at " +
                          test::Arg(wordnet / "cntlist.rev") + ":151)\n"),
              std::string::npos)
        << report;
}

}  // namespace
}  // namespace lexivane::tools
