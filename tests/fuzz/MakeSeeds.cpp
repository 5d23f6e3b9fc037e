// Writes the seed corpora of the fuzzers from the compiled sample data:
//   make-fuzz-seeds SAMPLE_DATA_DIR WORDLIST_DIR OUT_DIR
// OUT_DIR/translate: real index image and definitions files with words
//   that hit them (headwords, their prefixes padded as the window pads),
//   and the slowest lookup the format allows, so every run measures it
//   against the fuzzer's -timeout;
// OUT_DIR/packedtext: the entry records of sample translations;
// OUT_DIR/wordlist: the sample word lists and small slices of them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BucketHash.h"
#include "Format.h"
#include "FuzzInput.h"
#include "Languages.h"
#include "PackedTextEncoder.h"
#include "Scramble.h"
#include "WordList.h"

namespace {

namespace fs = std::filesystem;
using namespace lexivane;
using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteSeed(const fs::path& dir, const std::string& name, const Bytes& bytes) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The words the window would pass for a headword: the word itself, and a
// typed prefix padded with spaces to the headword's length.
std::vector<std::u16string> WordsFor(const std::u16string& headword) {
    std::u16string prefix = headword.substr(0, BucketPrefixLength);
    prefix.resize(headword.size(), u' ');
    return {headword, prefix};
}

void TranslateSeeds(const fs::path& sample, const fs::path& lists, const fs::path& out) {
    const Bytes index = ReadFile(sample / "index.img");
    for (const Language& target : Languages) {
        const char* language = target.name;
        const Bytes defs = ReadFile(sample / target.fileName);
        const tools::WordList list =
            tools::ReadWordListFile((lists / (std::string(language) + ".txt")).string());
        for (size_t k = 0; k < list.entries.size(); k += 17) {
            int n = 0;
            for (const std::u16string& word : WordsFor(list.entries[k].headword)) {
                WriteSeed(
                    out,
                    std::string(language) + "-" + std::to_string(k) + "-" + std::to_string(n++),
                    fuzz::JoinLookupInput(word, index, defs));
            }
        }
    }
}

void PutUInt32(Bytes& bytes, size_t at, uint32_t value) {
    if (bytes.size() < at + 4) bytes.resize(at + 4);
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<uint8_t>(value >> (8 * k));
}

void AppendUInt16(Bytes& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// "abc" in a bucket of 65535 three-letter headwords, which all match; each
// points at one record of two 255-character texts of one character per
// word, the most words a text can take. The 10001st match ends the lookup.
Bytes SlowestLookup() {
    const std::u16string word = u"abc";
    const uint32_t hash = BucketHash(word);
    const size_t indexRecord = DirectoryPosition + 4 * BucketCount;
    Bytes index(indexRecord);
    PutUInt32(index, DirectoryPosition + 4 * hash, indexRecord + OffsetBias);
    index.push_back(3);  // MinLen
    index.push_back(3);  // MaxLen
    AppendUInt16(index, MaxGroupCount);

    const uint32_t entries = MaxResults + 1;
    const size_t table = DirectoryPosition + 4 * (BucketCount + 1);
    const size_t record = table + 4 * entries;
    Bytes defs(table);
    PutUInt32(defs, DirectoryPosition + 4 * hash, table + OffsetBias);
    PutUInt32(defs, DirectoryPosition + 4 * (hash + 1), record + OffsetBias);
    for (uint32_t k = 0; k < entries; ++k) PutUInt32(defs, table + 4 * k, record + OffsetBias);
    defs.resize(record + RecordHeadSize);
    for (int text = 0; text < 2; ++text) {
        defs.push_back(static_cast<uint8_t>(MaxTextLength));
        for (uint32_t k = 0; k < MaxTextLength; ++k) AppendUInt16(defs, 0x8000 | 'x');
    }
    Scramble(index.data(), index.size(), 0);
    Scramble(defs.data(), defs.size(), 0);
    return fuzz::JoinLookupInput(word, index, defs);
}

void PackedTextSeeds(const fs::path& lists, const fs::path& out) {
    for (const Language& target : Languages) {
        const char* language = target.name;
        const tools::WordList list =
            tools::ReadWordListFile((lists / (std::string(language) + ".txt")).string());
        for (size_t k = 0; k < list.entries.size(); k += 5) {
            Bytes record(7, 0);
            record.push_back(0);  // an empty first text
            const Bytes text = tools::EncodePackedText(list.entries[k].translation).bytes;
            record.insert(record.end(), text.begin(), text.end());
            WriteSeed(out, std::string(language) + "-" + std::to_string(k), record);
        }
    }
}

// The first byte of a word-list input picks dropping of bad lines.
void WordListSeeds(const fs::path& lists, const fs::path& out) {
    constexpr size_t SliceLines = 12;
    for (const Language& target : Languages) {
        const char* language = target.name;
        std::ifstream in(lists / (std::string(language) + ".txt"), std::ios::binary);
        Bytes whole = {0};
        Bytes slice = {1};
        size_t lines = 0;
        for (std::string line; std::getline(in, line);) {
            line += '\n';
            whole.insert(whole.end(), line.begin(), line.end());
            slice.insert(slice.end(), line.begin(), line.end());
            if (++lines % SliceLines == 0) {
                WriteSeed(out, std::string(language) + "-" + std::to_string(lines), slice);
                slice = {1};
            }
        }
        WriteSeed(out, language, whole);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: make-fuzz-seeds SAMPLE_DATA_DIR WORDLIST_DIR OUT_DIR\n", stderr);
        return 2;
    }
    const fs::path sample = argv[1];
    const fs::path lists = argv[2];
    const fs::path out = argv[3];
    try {
        TranslateSeeds(sample, lists, out / "translate");
        WriteSeed(out / "translate", "slowest-lookup", SlowestLookup());
        PackedTextSeeds(lists, out / "packedtext");
        WordListSeeds(lists, out / "wordlist");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-fuzz-seeds: %s\n", error.what());
        return 1;
    }
    return 0;
}
