// Fuzzes a lookup end to end: an arbitrary index image, an arbitrary
// definitions file read through the engine's real file stream, and an
// arbitrary word. A lookup may end with any result code or with a range or
// overflow error; anything else (a crash, a sanitizer report, another
// exception, a result that breaks the store's limits, a lookup that runs
// past the fuzzer's -timeout) is a finding.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "Errors.h"
#include "Format.h"
#include "FuzzInput.h"
#include "MemFile.h"
#include "Translator.h"

namespace {

using namespace lexivane;

void Check(bool condition) {
    if (!condition) std::abort();
}

// What the window may read back after any lookup, also an abandoned one.
void CheckResults(const TTranslator& translator, size_t wordLength) {
    const int32_t count = translator.ResultsCount();
    Check(count >= 0 && count <= MaxResults + 1);
    for (int32_t i = 1; i <= count && i <= MaxResults; ++i) {
        Check(translator.GetKword(i).size() == wordLength);
        Check(translator.GetTranslation(i).size() <= MaxTextLength);
    }
}

}  // namespace

// The program keeps one translator for its whole life and picks up a
// definitions file afresh on every language choice ("" and back); the
// harness does the same, building a new translator only when the index
// image changes (the costly part: it also allocates the result store).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::MemFile definitionsFile;
    static std::vector<uint8_t> loadedIndex;
    static std::unique_ptr<TTranslator> translator;
    const fuzz::LookupInput input = fuzz::SplitLookupInput({data, size});

    const bool sameIndex =
        loadedIndex.size() == input.indexImage.size() &&
        (loadedIndex.empty() ||
         std::memcmp(loadedIndex.data(), input.indexImage.data(), loadedIndex.size()) == 0);
    if (!translator || !sameIndex) {
        loadedIndex.assign(input.indexImage.begin(), input.indexImage.end());
        translator = std::make_unique<TTranslator>(loadedIndex);
    }
    translator->SetDefinitionFile("");
    definitionsFile.Assign(input.definitions);
    translator->SetDefinitionFile(definitionsFile.Path());

    try {
        const TranslateResult result = translator->Translate(input.word);
        Check(static_cast<int32_t>(result) >= 0 && static_cast<int32_t>(result) <= 3);
        Check((result == TranslateResult::Found) == (translator->ResultsCount() > 0));
    } catch (const RangeError&) {
    } catch (const OverflowError&) {
    }
    CheckResults(*translator, input.word.size());
    return 0;
}
