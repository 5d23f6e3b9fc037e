// Fuzzes the data compiler as a whole on small word lists: every list the
// reader accepts is compiled in memory, stage by stage as the compiler
// does, and every headword is looked up in the result through the engine.
// Compiled data that the engine cannot read back, or that does not give
// each headword its own translation, is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "DefinitionsWriter.h"
#include "IndexImageWriter.h"
#include "IndexLayout.h"
#include "MemFile.h"
#include "PackedTextEncoder.h"
#include "Translator.h"
#include "WordListInput.h"

namespace {

using namespace lexivane;
using namespace lexivane::tools;

constexpr size_t MaxLookups = 64;

void Check(bool condition) {
    if (!condition) std::abort();
}

// Whether some result of the last lookup is the headword with the text:
// headwords of up to three characters, or differing only in case in the
// first three, are all listed under the looked-up word.
bool Listed(const TTranslator& translator, const std::u16string& headword,
            const std::u16string& text) {
    for (int32_t i = 1; i <= translator.ResultsCount(); ++i) {
        if (translator.GetKword(i) == headword && translator.GetTranslation(i) == text) return true;
    }
    return false;
}

struct CompiledList {
    std::vector<std::u16string> headwords;
    std::unordered_map<std::u16string, std::u16string> decoded;  // what a reader gets
    std::vector<uint8_t> index;
    std::vector<uint8_t> definitions;
};

CompiledList Compile(const WordList& list) {
    CompiledList compiled;
    PackedTexts packed;
    for (const WordListEntry& entry : list.entries) {
        compiled.headwords.push_back(entry.headword);
        PackedTextEncoding encoding = EncodePackedText(entry.translation);
        packed.emplace(entry.headword, std::string(encoding.bytes.begin(), encoding.bytes.end()));
        compiled.decoded.emplace(entry.headword, std::move(encoding.text));
    }
    const IndexLayout layout(compiled.headwords);
    compiled.index = WriteIndexImage(layout);
    compiled.definitions = WriteDefinitions(layout, packed).bytes;
    return compiled;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<WordList> list = fuzz::ReadFuzzedWordList(data, size);
    if (!list || list->entries.empty()) return 0;
    CompiledList compiled = Compile(*list);

    static fuzz::MemFile definitionsFile;
    definitionsFile.Assign(compiled.definitions);
    TTranslator translator(compiled.index);
    translator.SetDefinitionFile(definitionsFile.Path());
    for (size_t k = 0; k < compiled.headwords.size() && k < MaxLookups; ++k) {
        const std::u16string& headword = compiled.headwords[k];
        const TranslateResult result = translator.Translate(headword);
        // A word beginning with a space has an empty prefix: nothing matches.
        if (headword[0] == u' ') continue;
        Check(result == TranslateResult::Found);
        Check(Listed(translator, headword, compiled.decoded[headword]));
    }
    return 0;
}
