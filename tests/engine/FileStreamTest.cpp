// The read-only definitions file stream: open failures, reads past the end,
// and a file changed by someone else while it is open.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <thread>

#include "Errors.h"
#include "FileIdentity.h"
#include "FileStream.h"
#include "OpenFailure.h"
#include "TempFolder.h"
#include "TestData.h"

namespace lexivane {
namespace {

using support::TempFolder;
using testdata::WriteFile;

TEST(FileStreamTest, MissingFileNamesFullPathAndSystemReason) {
    TempFolder dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    const std::string expected = "Cannot open file \"" + (dir.Path() / "missing.dat").string() +
                                 "\". " + testdata::MissingFileReason();
    try {
        TReadOnlyFileStream stream("./sub/../missing.dat");
        ADD_FAILURE() << "opened a missing file";
    } catch (const OpenError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    std::filesystem::current_path(previous);
}

TEST(FileStreamTest, ReadsPastTheEndDeliverNothing) {
    TempFolder dir;
    WriteFile(dir.File("f"), {1, 2, 3, 4, 5});
    TReadOnlyFileStream stream(dir.File("f"));
    std::array<uint8_t, 4> buffer = {};
    stream.Seek(3);
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), 2u);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(buffer[1], 5);
    EXPECT_EQ(stream.Position(), 5);
    stream.Seek(1'000'000);
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), 0u);
    EXPECT_EQ(stream.Position(), 1'000'000);
    EXPECT_THROW(stream.Seek(-1), RangeError);
}

TEST(FileStreamTest, SeesChangesMadeWhileOpen) {
    TempFolder dir;
    const std::string path = dir.File("f");
    WriteFile(path, {1, 2, 3, 4});
    TReadOnlyFileStream stream(path);
    std::array<uint8_t, 4> buffer = {};

    std::filesystem::resize_file(path, 2);
    stream.Seek(0);
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), 2u);

    WriteFile(path, {9, 8, 7, 6, 5});  // rewritten in place, grown
    stream.Seek(1);
    EXPECT_EQ(stream.Read(buffer.data(), buffer.size()), 4u);
    EXPECT_EQ(buffer, (std::array<uint8_t, 4>{8, 7, 6, 5}));
}

// Once the file is older than a timestamp tick, an unchanged file says so;
// after a change it says it may have changed until it is old enough again.
TEST(FileStreamTest, TellsWhetherTheFileMayHaveChanged) {
    TempFolder dir;
    const std::string path = dir.File("f");
    WriteFile(path, {1, 2, 3, 4});
    TReadOnlyFileStream stream(path);
    EXPECT_TRUE(stream.MayHaveChanged()) << "first call";
    EXPECT_TRUE(stream.MayHaveChanged()) << "changed within the last tick";

    std::this_thread::sleep_for(TimestampTick + std::chrono::milliseconds(100));
    EXPECT_TRUE(stream.MayHaveChanged()) << "the last call saw it too new";
    EXPECT_FALSE(stream.MayHaveChanged());
    EXPECT_FALSE(stream.MayHaveChanged());

    WriteFile(path, {4, 3, 2, 1});  // same size, same file
    EXPECT_TRUE(stream.MayHaveChanged()) << "rewritten";
    EXPECT_TRUE(stream.MayHaveChanged()) << "rewritten within the last tick";
}

// A file dated ahead of the clock (a clock set back, a file from another
// machine) may change again and keep the same times, so it is never taken
// for unchanged: every lookup reads it afresh. Trusting such times passed
// every other test.
TEST(FileStreamTest, FileDatedAheadOfTheClockIsNeverTakenAsUnchanged) {
    TempFolder dir;
    const std::string path = dir.File("f");
    WriteFile(path, {1, 2, 3, 4});
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
    // Past the tick of the status change the time setting itself made.
    std::this_thread::sleep_for(TimestampTick + std::chrono::milliseconds(100));
    TReadOnlyFileStream stream(path);
    for (int lookup = 0; lookup < 4; ++lookup) {
        EXPECT_TRUE(stream.MayHaveChanged()) << "lookup " << lookup;
    }
}

}  // namespace
}  // namespace lexivane
