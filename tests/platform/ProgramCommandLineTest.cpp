// The window program's command line: what it asks for, and the usage errors
// and answers that end the program before any window is made.
#include <gtest/gtest.h>

#include <algorithm>

#include "HandedOverText.h"
#include "ProgramCommandLine.h"

namespace lexivane {
namespace {

using Args = std::vector<std::string>;

// A nullopt answer means the program goes on with the filled request; a number is the exit code to
// end with. Words are joined by one space each, empty arguments included, so "café", "" and "au
// lait" give two spaces in the middle.
TEST(ProgramCommandLineTest, ReadsWhatToLookUp) {
    const struct {
        Args args;
        LookupSource source;
        std::string words;
    } cases[] = {
        {{}, LookupSource::None, ""},
        {{"house"}, LookupSource::Words, "house"},
        {{"ice", "cream"}, LookupSource::Words, "ice cream"},
        {{"caf\xC3\xA9", "", "au lait"}, LookupSource::Words, "caf\xC3\xA9  au lait"},
        {{"--selection"}, LookupSource::Selection, ""},
        {{"--clipboard"}, LookupSource::Clipboard, ""},
        // After "--", and a lone "-", they are words.
        {{"--", "--selection", "-x"}, LookupSource::Words, "--selection -x"},
        {{"-"}, LookupSource::Words, "-"},
    };
    for (const auto& c : cases) {
        LookupRequest request;
        // Stale words go in first, so the rows that expect "" show that the reader clears the
        // field and doesn't merely leave it alone.
        request.words = "left over";
        EXPECT_EQ(ReadProgramCommandLine(c.args, request), std::nullopt) << c.words;
        EXPECT_EQ(request.source, c.source) << c.words;
        EXPECT_EQ(request.words, c.words);
    }
}

TEST(ProgramCommandLineTest, UsageErrorsEndWithCodeTwoOnStandardError) {
    // Two sources at once are refused, and so are words mixed with a source option, in either
    // order. No row may be empty, as the failure message takes args.front().
    const Args cases[] = {
        {"--bogus"},
        {"-x"},
        {"--selection", "--clipboard"},
        {"house", "--selection"},
        {"--clipboard", "house"},
    };
    for (const Args& args : cases) {
        LookupRequest request;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(ReadProgramCommandLine(args, request), 2) << args.front();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // Fetching the text also ends the capture, so it is kept in a variable for the three
        // checks below.
        const std::string error = testing::internal::GetCapturedStderr();
        // One line on what was wrong, one on where to read more.
        EXPECT_EQ(error.rfind("lexivane: ", 0), 0u) << error;
        EXPECT_TRUE(error.ends_with("\nTry 'lexivane --help'.\n")) << error;
        // The closing hint brings two newlines, the one before "Try" and the last, so a count of
        // two keeps the message itself to a single line.
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 2) << error;
    }
}

TEST(ProgramCommandLineTest, HelpAndVersionAsTheToolsAnswerThem) {
    // The last row has a word before the option: --help still answers with 0, where another option
    // after a word is a usage error.
    for (const Args& args : {Args{"-h"}, Args{"--help"}, Args{"house", "--help"}}) {
        LookupRequest request;
        testing::internal::CaptureStdout();
        EXPECT_EQ(ReadProgramCommandLine(args, request), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), ProgramUsage);
    }
    LookupRequest request;
    testing::internal::CaptureStdout();
    EXPECT_EQ(ReadProgramCommandLine({"--version"}, request), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "lexivane " LEXIVANE_VERSION "\n");
}

TEST(HandedOverTextTest, CutAtTheLimitWithoutSplittingAPair) {
    const std::u16string longest(MaxHandedOverLength, u'a');
    EXPECT_EQ(CutToHandedOverLength(longest), longest);
    EXPECT_EQ(CutToHandedOverLength(longest + u"bcd"), longest);
    // A pair across the limit goes whole; one just inside it stays.
    const std::u16string pair = u"\U0001F600";
    // One unit short of the limit, so the two-unit pair ends one past it. A plain cut at the limit
    // would keep half the pair; the result is therefore one unit shorter than allowed.
    const std::u16string before(MaxHandedOverLength - 1, u'a');
    EXPECT_EQ(CutToHandedOverLength(before + pair), before);
    // Two units short, so the pair fills the limit exactly and only the "b" is dropped.
    const std::u16string inside(MaxHandedOverLength - 2, u'a');
    EXPECT_EQ(CutToHandedOverLength(inside + pair + u"b"), inside + pair);
}

}  // namespace
}  // namespace lexivane
