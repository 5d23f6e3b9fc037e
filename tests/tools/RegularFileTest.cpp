// Whole-file reads that accept regular files only: a folder, a FIFO (which
// must not block) and a device are refused, as is a file over the size
// limit; a regular file reads exactly.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "FileFailure.h"
#include "RegularFile.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"

namespace lexivane::files {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;

std::string FailureOf(const fs::path& path, uint64_t maxBytes = UINT64_MAX) {
    try {
        ReadRegularFile(path, maxBytes);
    } catch (const FileFailure& failure) {
        return failure.what();
    }
    return "read";
}

TEST(RegularFileTest, ReadsARegularFileExactly) {
    TempFolder folder;
    std::string bytes(200000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    tools::test::WriteText(folder.Path() / "file", bytes);
    EXPECT_EQ(ReadRegularFile(folder.Path() / "file"), bytes);
    EXPECT_EQ(ReadRegularFile(folder.Path() / "file", bytes.size()), bytes);
}

TEST(RegularFileTest, RefusesWhatIsNoRegularFileWithoutWaiting) {
    TempFolder folder;
    tools::test::WriteText(folder.Path() / "file", "12345");
    struct Case {
        fs::path path;
        uint64_t maxBytes;
        std::string message;
    };
    std::vector<Case> cases = {
        {folder.Path() / "missing", UINT64_MAX, "missing: cannot open: "},
        {folder.Path() / "file", 4, "file: larger than 4 bytes (5 bytes)"},
    };
#ifndef _WIN32
    // FIFOs and devices are POSIX things; Windows does not open a folder as
    // a file at all.
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder.Path() / "folder");
    cases.push_back({folder.Path() / "fifo", UINT64_MAX, "fifo: not a regular file"});
    cases.push_back({folder.Path() / "folder", UINT64_MAX, "folder: not a regular file"});
    cases.push_back({"/dev/zero", UINT64_MAX, "/dev/zero: not a regular file"});
#endif
    for (const Case& c : cases) {
        const std::string failure = FailureOf(c.path, c.maxBytes);
        EXPECT_NE(failure.find(c.message), std::string::npos) << failure;
    }
}

}  // namespace
}  // namespace lexivane::files
