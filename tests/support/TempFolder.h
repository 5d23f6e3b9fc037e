// A fresh folder for one test's files, the one way the tests make one:
// named after the running test, removed with everything in it when the
// object goes.
#pragma once

#include <filesystem>
#include <string>

namespace lexivane::support {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }
    // The path of file `name` in the folder.
    std::string File(const std::string& name) const { return (Folder / name).string(); }

  private:
    std::filesystem::path Folder;
};

}  // namespace lexivane::support
