// Every byte of a small compiled definitions file changed in turn, each
// time in a fresh file: the file is refused at open, or a lookup raises, or
// every row it lists holds a text the compiler wrote, a damaged entry being
// left out and counted. Never a row of bytes the compiler never wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BucketHash.h"
#include "Compiler.h"
#include "DefinitionsWriter.h"
#include "Errors.h"
#include "Format.h"
#include "TempFolder.h"
#include "ToolsTestSupport.h"
#include "Translator.h"
#include "WordSearch.h"

namespace lexivane::tools {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// Words of one bucket with repeated texts (shared records and redirects),
// texts with commas, semicolons and accents, and a bucket below 256.
const std::vector<std::pair<std::u16string, std::u16string>> Entries = {
    {u"dog", u"Hund, der"},
    {u"dogma", u"Dogma"},
    {u"dogs", u"Hunde"},
    {u"doggy", u"Hund, der"},
    {u"dogged", u"zäh; beharrlich"},
    {u"house", u"Haus; Gebäude"},
    {u"houses", u"Häuser"},
    {u"housework", u"Hausarbeit"},
    {u"a", u"ein, eine"},
    {u"ab initio", u"von Anfang an"},
};
const std::vector<std::u16string> Searched = {u"dog", u"hou", u"a", u"ab"};

std::string Utf8(std::u16string_view text) {
    std::string bytes;
    for (char16_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

class ChangedByteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string list;
        for (const auto& [headword, text] : Entries) {
            list += Utf8(headword) + "\t" + Utf8(text) + "\n";
            Written.insert(text);
        }
        test::WriteText(Folder.File("German.txt"), list);
        CompileOptions options;
        options.outDir = Folder.Path().string();
        options.lists.push_back({"German", Folder.File("German.txt")});
        Compile(options);
        Definitions = test::ReadBytes(Folder.Path() / "German.dat");
        Index = test::ReadBytes(Folder.Path() / "index.img");
    }

    // Every byte past the directory; in the directory, the entries of the
    // searched buckets and their neighbours, and a sample of the rest
    // (any change there unbalances two tables and is refused at open).
    static bool WorthChanging(size_t at) {
        if (at >= RecordsPosition || at < DirectoryPosition || at % 97 == 0) return true;
        for (const std::u16string& word : Searched) {
            const size_t entry = DirectoryPosition + 4 * size_t{BucketHash(word)};
            if (at + 4 >= entry && at < entry + 8) return true;
        }
        return false;
    }

    support::TempFolder Folder;
    Bytes Definitions;
    Bytes Index;
    std::set<std::u16string> Written;
};

TEST_F(ChangedByteTest, EveryChangedByteGivesAWrittenTextOrAnError) {
    const std::string path = Folder.File("Changed.dat");
    size_t refused = 0, raised = 0, damaged = 0, changes = 0;
    for (const uint8_t mask : {uint8_t{0x40}, uint8_t{0x01}, uint8_t{0xFF}}) {
        for (size_t at = 0; at < Definitions.size(); ++at) {
            if (!WorthChanging(at)) continue;
            ++changes;
            Bytes changed = Definitions;
            changed[at] ^= mask;
            test::WriteText(path, std::string(changed.begin(), changed.end()));
            TTranslator translator(Index);
            try {
                translator.SetDefinitionFile(path);
            } catch (const OpenError&) {
                ++refused;
                continue;
            }
            for (const std::u16string& word : Searched) {
                std::vector<SearchRow> rows;
                try {
                    SearchWord(translator, word, rows);
                } catch (const RangeError&) {
                    ++raised;
                } catch (const OverflowError&) {
                    ++raised;
                }
                for (const auto& [headword, text] : rows) {
                    EXPECT_TRUE(Written.contains(text))
                        << "byte " << at << " ^ " << int{mask} << ": "
                        << std::string(headword.begin(), headword.end());
                }
            }
            if (translator.DamagedEntriesRead() > 0) ++damaged;
        }
    }
    // Each way of failing was met, so the loop did reach the records.
    EXPECT_GT(refused, 0u);
    EXPECT_GT(damaged, 0u);
    RecordProperty("changes", std::to_string(changes));
    RecordProperty("raised", std::to_string(raised));
}

}  // namespace
}  // namespace lexivane::tools
