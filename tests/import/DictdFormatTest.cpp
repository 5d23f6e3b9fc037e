// The dictd index parser and the dictzip reader.
#include <gtest/gtest.h>

#include "DictdIndex.h"
#include "Dictzip.h"
#include "ImportError.h"
#include "ImportTestSupport.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

// The digits run from A as 0 to / as 63, and each further digit multiplies what came before by 64:
// "BA" is 1 * 64 + 0. In "BAK3S" the digits are 1, 0, 10, 55 and 18, which makes 16821714. An
// empty text, padding, a space or an overflow gives no value instead of a partial one.
TEST(DictdIndex, DecodesBase64NumbersMostSignificantFirst) {
    const struct {
        const char* digits;
        std::optional<uint64_t> value;
    } cases[] = {
        {"A", 0},
        {"B", 1},
        {"/", 63},
        {"BA", 64},
        {"BAK3S", 1 * 64ull * 64 * 64 * 64 + 10 * 64 * 64 + 55 * 64 + 18},
        {"", std::nullopt},
        {"A=", std::nullopt},
        {"AB C", std::nullopt},
        {"//////////////////////", std::nullopt},  // more than 64 bits
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeDictdNumber(c.digits), c.value) << c.digits;
}

TEST(DictdIndex, ParsesKeysWithSpacesAndSkipsBlankLines) {
    const auto lines = ParseDictdIndex(" and a half\tDVWrU\tBM\n\nhouse\tBAK3S\tx\r\n", "x.index");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].key, " and a half");
    EXPECT_EQ(lines[0].line, 1u);
    EXPECT_EQ(lines[1].key, "house");
    EXPECT_EQ(lines[1].length, 49u);
    EXPECT_EQ(lines[1].line, 3u);
}

// Lines count from 1, and a good line before the bad one must not hide it. The last case has both
// tabs, so it is an empty length and not a missing field.
TEST(DictdIndex, NamesFileAndLineOfAMalformedLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"ok\tA\tB\nbroken line\n", "x.index:2: expected key, offset and length separated by tabs"},
        {"key\tA*\tB\n", "x.index:1: bad offset \"A*\""},
        {"key\tA\t\n", "x.index:1: bad length \"\""},
    };
    for (const auto& c : cases) {
        try {
            ParseDictdIndex(c.text, "x.index");
            ADD_FAILURE() << c.text;
        } catch (const ImportError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Two leading zeros are not enough: "007" is an ordinary headword and has to stay.
TEST(DictdIndex, TellsDictdsOwnRecordsApart) {
    EXPECT_TRUE(IsDictdMetaKey("00databaseinfo"));
    EXPECT_TRUE(IsDictdMetaKey("00-database-short"));
    EXPECT_FALSE(IsDictdMetaKey("007"));
}

// About 229 kilobytes of text, several times deflate's window of 32 kilobytes, so a reader that
// stopped early would be noticed.
TEST(Dictzip, InflatesAWholeGzipStream) {
    TempFolder dir;
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "entry " + std::to_string(i) + "\n";
    test::WriteGzip(dir.File("a.dict.dz"), text);
    EXPECT_EQ(ReadDictzip(dir.File("a.dict.dz")), text);
}

TEST(Dictzip, ReportsMissingAndDamagedFiles) {
    TempFolder dir;
    EXPECT_THROW(ReadDictzip(dir.File("missing.dict.dz")), ImportError);

    std::string text(100000, 'x');
    for (size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
    test::WriteGzip(dir.File("full.dz"), text);
    // The smallest cut ends soon after the gzip header, the second in the middle of the data. The
    // last takes only the final four bytes, the length field of the trailer, so all the text could
    // be inflated and it still has to be an error.
    const std::string bytes = test::ReadFile(dir.File("full.dz"));
    // Cut short at several sizes: an error every time, never a hang or a
    // silently short result.
    for (size_t size : {size_t{20}, bytes.size() / 2, bytes.size() - 4}) {
        test::WriteFile(dir.File("cut.dz"), bytes.substr(0, size));
        EXPECT_THROW(ReadDictzip(dir.File("cut.dz")), ImportError) << size;
    }
}

// A few kilobytes of gzip for a megabyte of zeros: inflated without bound,
// a bomb of gigabytes ended the importer with an uncaught bad_alloc.
TEST(Dictzip, StopsInflatingPastTheLimit) {
    TempFolder dir;
    test::WriteGzip(dir.File("bomb.dict.dz"), std::string(1 << 20, '\0'));
    try {
        ReadDictzip(dir.File("bomb.dict.dz"), 100000);
        FAIL() << "inflated past the limit";
    } catch (const ImportError& error) {
        EXPECT_NE(
            std::string(error.what()).find("bomb.dict.dz: inflates to more than 100000 bytes"),
            std::string::npos)
            << error.what();
    }
    // The limit itself is allowed: 1048576 bytes pass under a limit of exactly 1048576.
    EXPECT_EQ(ReadDictzip(dir.File("bomb.dict.dz"), 1 << 20).size(), size_t{1} << 20);
}

}  // namespace
}  // namespace lexivane::import
