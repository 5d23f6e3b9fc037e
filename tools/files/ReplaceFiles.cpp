// The all-or-nothing replacement of a set of files.
#include "ReplaceFiles.h"

#include <memory>
#include <string>

#include "FileFailure.h"

namespace lexivane::files {
namespace {

namespace fs = std::filesystem;

// One target on its way to its new file.
struct Swap {
    fs::path target;
    std::unique_ptr<TemporaryFile> fresh;  // the new file, until renamed in
    std::unique_ptr<TemporaryFile> aside;  // holds the old file once moved
    bool replaced = false;                 // the new file is at target
};

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

std::vector<Swap> WriteAll(const std::vector<NewFile>& files) {
    std::vector<Swap> swaps;
    for (const NewFile& file : files) {
        auto fresh = std::make_unique<TemporaryFile>(file.target);
        fresh->Write(file.bytes);
        fresh->Close();
        swaps.push_back({file.target, std::move(fresh), nullptr, false});
    }
    return swaps;
}

// Moves the old file (if any) aside under a fresh exclusive name, then the
// new one in.
void SwapIn(Swap& swap, const Renamer& rename) {
    if (Exists(swap.target)) {
        swap.aside = std::make_unique<TemporaryFile>(swap.target);
        swap.aside->Close();
        if (const std::error_code error = rename(swap.target, swap.aside->Path())) {
            swap.aside.reset();
            throw FileFailure(swap.target.string() + ": cannot replace: " + error.message());
        }
    }
    if (const std::error_code error = rename(swap.fresh->Path(), swap.target)) {
        throw FileFailure(swap.target.string() + ": cannot replace: " + error.message());
    }
    swap.fresh->Forget();
    swap.replaced = true;
}

// Undoes one swap; returns what could not be undone, or "".
std::string Restore(Swap& swap, const Renamer& rename) {
    if (swap.aside) {
        if (rename(swap.aside->Path(), swap.target)) {
            swap.aside->Forget();  // the only copy of the old file: keep it
            return swap.target.string() + " (kept as " + swap.aside->Path().string() + ")";
        }
        swap.aside->Forget();
    } else if (swap.replaced) {
        std::error_code error;
        if (!fs::remove(swap.target, error)) return swap.target.string() + " (new file left)";
    }
    return {};
}

}  // namespace

void ReplaceFiles(const std::vector<NewFile>& files, const Renamer& rename) {
    std::vector<Swap> swaps = WriteAll(files);
    size_t done = 0;
    try {
        for (; done < swaps.size(); ++done) SwapIn(swaps[done], rename);
    } catch (const FileFailure& failure) {
        std::string notRestored;
        for (size_t k = done + 1; k-- > 0;) {
            const std::string left = Restore(swaps[k], rename);
            if (!left.empty()) notRestored += (notRestored.empty() ? "" : ", ") + left;
        }
        throw FileFailure(std::string(failure.what()) +
                          (notRestored.empty()
                               ? "; every previous file was kept"
                               : "; could not put back the previous " + notRestored));
    }
    // The old files go with their placeholders' destructors.
}

}  // namespace lexivane::files
