// Tests of the word-list reader: the format, joins, normalisations and the
// errors that name file and line.
#include <gtest/gtest.h>

#include <sstream>

#include "CompileError.h"
#include "WordList.h"

namespace lexivane::tools {
namespace {

// Feeds small word lists to the reader as text in memory and checks the entries, the tallied notes
// and the error messages that come back. Read passes the name "list.txt" for the stream, so
// expected locations have the form "list.txt:2", with lines counted from 1. Accepted input is
// judged by the entries and by a count and first location for a kind of note; rejected input by
// the text of the InputError. The missing-file test goes to ReadWordListFile instead.
WordList Read(const std::string& text, WordListOptions options = {}) {
    std::istringstream in(text);
    return ReadWordList(in, "list.txt", options);
}

// The byte order mark does not hide the comment sign, and a line of blanks counts as blank even
// with a tab in it. An unknown escape such as \x stays as written. The first tab splits the line;
// a later one belongs to the translation, as in "Eis\tmit Sahne".
TEST(WordListTest, ReadsEntriesEscapesCommentsAndBlankLines) {
    const WordList list = Read(
        "\xEF\xBB\xBF# a comment\n"
        "house\tHaus\r\n"
        "\n"
        "  \t \n"
        "ab-\tline\\none\\tcell\\\\back\\xslash\n"
        "ice cream\tEis\tmit Sahne\n");
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].headword, u"house");
    EXPECT_EQ(list.entries[0].translation, u"Haus");
    // Comment lines count towards the line number.
    EXPECT_EQ(list.entries[0].location, "list.txt:2");
    EXPECT_EQ(list.entries[1].headword, u"ab-");
    EXPECT_EQ(list.entries[1].translation, u"line\none\tcell\\back\\xslash");
    EXPECT_EQ(list.entries[2].headword, u"ice cream");
    EXPECT_EQ(list.entries[2].translation, u"Eis\tmit Sahne");
}

TEST(WordListTest, RepeatedHeadwordsJoinInOrderAndSkipEmptyTranslations) {
    const WordList list =
        Read("run\t\nrun\tlaufen\nHouse\tHaus (Name)\nrun\t\nrun\tLauf\nhouse\tHaus\n");
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].headword, u"run");
    EXPECT_EQ(list.entries[0].translation, u"laufen; Lauf");
    // A joined entry keeps the location of its first line, even though that line had no
    // translation.
    EXPECT_EQ(list.entries[0].location, "list.txt:1");
    EXPECT_EQ(list.entries[1].headword, u"House");
    EXPECT_EQ(list.entries[2].headword, u"house");
    EXPECT_EQ(list.notes.Tally(NoteKind::JoinedRepeats).count, 3u);
}

TEST(WordListTest, NormalisesTypographyAndSeparatorSpacing) {
    const WordList list = Read(
        "quote\t\xE2\x80\x9Cit\xE2\x80\x99s\xE2\x80\x9D \xE2\x80\x93 so\xE2\x80\xA6\n"
        "list\ta,b;c, d,\n"
        "joined\tends,\njoined\tnext\n");
    ASSERT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.entries[0].translation, u"\"it's\" - so...");
    // One count per character replaced: two double quotes, an apostrophe, a dash and an ellipsis,
    // though the last becomes three dots.
    EXPECT_EQ(list.notes.Tally(NoteKind::TypographicToAscii).count, 5u);
    EXPECT_EQ(list.entries[1].translation, u"a, b; c, d,");
    // Joining put "; " right after a comma.
    EXPECT_EQ(list.entries[2].translation, u"ends, ; next");
    EXPECT_EQ(list.notes.Tally(NoteKind::SpaceAfterComma).count, 3u);
    EXPECT_EQ(list.notes.Tally(NoteKind::SpaceAfterComma).firstAt, "list.txt:2");
}

// The importers' table: an em space becomes a space, a zero-width space
// drops out; a no-break space is Latin-1 and stays.
TEST(WordListTest, SharesTheImportersTypographyTable) {
    const WordList list = Read("space\ta\u2003b\u200Bc\u00A0d\n");
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].translation, u"a bc\u00A0d");
    EXPECT_EQ(list.notes.Tally(NoteKind::TypographicToAscii).count, 2u);
}

// Spacing inserted one space at a time, moving the rest of the line each
// time: a 1.28 MB line of ",x" took 69 s, and this 4 MB one about ten
// minutes; the time must grow in step with the line.
TEST(WordListTest, SpacesTheSeparatorsOfAHugeLineInOnePass) {
    std::string line = "many\t";
    for (int i = 0; i < 2000000; ++i) line += ",x";
    const WordList list = Read(line + "\n");
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].translation.substr(0, 8), u", x, x, ");
    // One count per comma shows that the whole line was processed. No time is asserted, so a slow
    // reader shows up as a long test run.
    EXPECT_EQ(list.notes.Tally(NoteKind::SpaceAfterComma).count, 2000000u);
}

// Three parts of 100 joined by "; " make 304 characters. The cut falls at the last separator that
// leaves at most 255, keeping 202. The run of 300 has no separator and is cut at 255 exactly.
TEST(WordListTest, ShortensLongTranslationsAtASeparatorWhenThereIsOne) {
    const std::string part(100, 'x');
    const WordList list = Read("a\t" + part + "\na\t" + part + "\na\t" + part + "\nb\t" +
                               std::string(300, 'y') + "\n");
    EXPECT_EQ(list.entries[0].translation,
              std::u16string(100, u'x') + u"; " + std::u16string(100, u'x'));
    EXPECT_EQ(list.entries[1].translation, std::u16string(255, u'y'));
    EXPECT_EQ(list.notes.Tally(NoteKind::Shortened).count, 2u);
}

TEST(WordListTest, KeepsHeadwordsExactlyUpTo255Characters) {
    const std::string longest(255, 'h');
    // The literal is split after \x99 because the "ca" of "cause" would be read as further hex
    // digits.
    const WordList list = Read(" ab\tx\n" + longest +
                               "\ty\n\xE2\x80\x99"
                               "cause\tweil\n");
    EXPECT_EQ(list.entries[0].headword, u" ab");
    EXPECT_EQ(list.entries[1].headword.size(), 255u);
    EXPECT_EQ(list.entries[2].headword, u"\u2019cause");  // in Windows-1252
}

TEST(WordListTest, RejectsUnrepresentableLinesNamingFileAndLine) {
    // The bad line is the second of three in each case, hence "list.txt:2". The same Greek letter
    // fails under two rules: headwords are held to Windows-1252, translations to U+0000..U+00FF.
    const struct {
        std::string line;
        std::string message;
    } cases[] = {
        {"no tab here", "list.txt:2: missing tab between headword and translation"},
        {"bad\xC3(utf8\tx", "list.txt:2: not valid UTF-8"},
        {"\tno headword", "list.txt:2: empty headword"},
        {std::string(256, 'h') + "\tx",
         "list.txt:2: headword of 256 characters; at most 255 can be stored"},
        {"\xCE\xB1lpha\tx", "list.txt:2: headword character U+03B1 is not in Windows-1252"},
        {"alpha\t\xCE\xB1",
         "list.txt:2: translation character U+03B1 cannot be stored (only U+0000..U+00FF)"},
    };
    for (const auto& c : cases) {
        try {
            Read("fine\tgut\n" + c.line + "\nlater\tspäter\n");
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const InputError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(WordListTest, DropBadLinesSkipsThemAndCountsThem) {
    const WordList list =
        Read("fine\tgut\nno tab\n\xCE\xB1\tx\nlater\tspäter\n", {.dropBadLines = true});
    ASSERT_EQ(list.entries.size(), 2u);
    EXPECT_EQ(list.entries[1].translation, u"später");
    EXPECT_EQ(list.notes.Tally(NoteKind::DroppedLine).count, 2u);
    EXPECT_EQ(list.notes.Tally(NoteKind::DroppedLine).firstAt, "list.txt:2");
}

// Stored without a word, these could not be found as written.
TEST(WordListTest, NotesHeadwordsTypingCannotReachOrListsLowered) {
    const WordList list = Read(std::string("fine\tgut\n leading\tx\nnul\0byte\tx\n", 31) +
                               "Berlin\tBerlin\naBc\tx\nabcD\tx\n");
    ASSERT_EQ(list.entries.size(), 6u);
    EXPECT_EQ(list.notes.Tally(NoteKind::Unreachable).count, 2u);
    EXPECT_EQ(list.notes.Tally(NoteKind::Unreachable).firstAt, "list.txt:2");
    EXPECT_EQ(list.notes.Tally(NoteKind::ListedLowerCase).count, 2u);
    EXPECT_EQ(list.notes.Tally(NoteKind::ListedLowerCase).firstAt, "list.txt:4");
}

TEST(WordListTest, MissingFileIsAFileError) {
    EXPECT_THROW(ReadWordListFile("/nonexistent/list.txt"), FileError);
}

}  // namespace
}  // namespace lexivane::tools
