// Naming, making and removing a test's folder.
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

namespace lexivane::support {
namespace {

// Unique across the processes that run tests side by side (the process
// id) and across the folders of one test (the count).
std::string FolderName() {
    static std::atomic<int> made{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "lexivane-";
    if (info) name += std::string(info->test_suite_name()) + "-" + info->name() + "-";
    name += std::to_string(::getpid()) + "-" + std::to_string(made++);
    for (char& c : name) {
        if (c == '/') c = '_';  // parameterised tests have "/" in their names
    }
    return name;
}

}  // namespace

TempFolder::TempFolder() : Folder(std::filesystem::temp_directory_path() / FolderName()) {
    // A folder left by an earlier run that had this process id.
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
}

}  // namespace lexivane::support
