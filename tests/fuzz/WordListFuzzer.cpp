// Fuzzes the data compiler's word-list reader: the first input byte picks
// whether bad lines are dropped or fatal, the rest is the list. A list is
// either refused with an InputError naming "file:line", or read into
// entries the index and the packed text can hold.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Format.h"
#include "WordList.h"
#include "WordListInput.h"

namespace {

using namespace lexivane::tools;

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<WordList> list = lexivane::fuzz::ReadFuzzedWordList(data, size);
    if (!list) return 0;
    for (const WordListEntry& entry : list->entries) {
        Check(!entry.headword.empty() && entry.headword.size() <= lexivane::MaxHeadwordLength);
        Check(entry.translation.size() <= lexivane::MaxTextLength);
        Check(entry.location.starts_with(lexivane::fuzz::FuzzedListName + std::string(":")));
    }
    return 0;
}
