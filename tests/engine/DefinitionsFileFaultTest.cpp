// The definitions file changed by another process while the translator
// has it open: replaced, deleted, emptied, rewritten in place or swapped
// for a folder. What the user sees: every lookup ends (results, none, or a
// range error) and never crashes; a new language choice (the file set to
// "" and back) takes the file as it is now, or no file if none is there.
// A file that does not fit the index image is refused when opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Errors.h"
#include "FileIdentity.h"
#include "Format.h"
#include "TempFolder.h"
#include "TestData.h"
#include "Translator.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;
using testdata::Bytes;
using testdata::TestDictionary;

// Two languages over the same headwords, so they share one index image.
TestDictionary Language(std::u16string_view dog, std::u16string_view cat) {
    TestDictionary dictionary;
    dictionary.Add(u"dog", dog);
    dictionary.Add(u"dogma", u"-");
    dictionary.Add(u"cat", cat);
    return dictionary;
}

// Each lookup's code and rows, or "R"/"O" for an abandoned one.
std::string Outcome(TTranslator& translator) {
    std::string outcome;
    for (std::u16string_view word : {u"dog", u"cat", u"dogma"}) {
        try {
            outcome += std::to_string(static_cast<int>(translator.Translate(word)));
        } catch (const RangeError&) {
            outcome += "R";
        } catch (const OverflowError&) {
            outcome += "O";
        }
        for (int32_t i = 1; i <= translator.ResultsCount() && i <= MaxResults; ++i) {
            const std::u16string row = translator.GetKword(i) + u"=" + translator.GetTranslation(i);
            outcome += " " + std::string(row.begin(), row.end());
        }
        outcome += ";";
    }
    return outcome;
}

// "" when the file opened, "refused;" when it was refused with the open
// error.
std::string ChooseLanguageAgain(TTranslator& translator, const std::string& path) {
    translator.SetDefinitionFile("");
    try {
        translator.SetDefinitionFile(path);
    } catch (const OpenError&) {
        return "refused;";
    }
    return "";
}

// A dictionary over other headwords: its index image has other buckets.
TestDictionary OtherBuild() {
    TestDictionary dictionary;
    dictionary.Add(u"dog", u"Hund");
    dictionary.Add(u"doghouse", u"Hundehütte");
    dictionary.Add(u"dot", u"Punkt");
    return dictionary;
}

TEST(DefinitionsFileFaultTest, ChangedWhileOpenThenChosenAgain) {
    const TestDictionary german = Language(u"Hund", u"Katze");
    const TestDictionary french = Language(u"chien", u"chat");
    ASSERT_EQ(german.IndexImage(), french.IndexImage());
    const std::string germanRows = "0 dog=Hund;0 cat=Katze;0 dogma=-;";
    const std::string frenchRows = "0 dog=chien;0 cat=chat;0 dogma=-;";
    const std::string noFile = "1;1;1;";

    const struct {
        const char* change;
        std::function<void(const support::TempFolder&, const std::string&)> apply;
        std::string whileOpen;  // the open file is the old one, or is what is there now
                                // ("": rows of no fixed value)
        std::string chosenAgain;
    } cases[] = {
        // Windows renames nothing over an open file, so the old one is
        // moved aside first (it may be renamed while open).
        {"replaced as the data compiler does: old moved aside, new renamed in",
         [&](const support::TempFolder& dir, const std::string& path) {
             testdata::WriteFile(dir.File("new.tmp"), french.Definitions());
             fs::rename(path, dir.File("old.aside"));
             fs::rename(dir.File("new.tmp"), path);
         },
         germanRows, frenchRows},
        {"deleted", [](const support::TempFolder&, const std::string& path) { fs::remove(path); },
         germanRows, noFile},
        // On Windows a file deleted while open keeps its name until it is
        // closed, so the folder's maker moves the file away first.
        {"swapped for a folder of the same name",
         [](const support::TempFolder& dir, const std::string& path) {
             fs::rename(path, dir.File("old.aside"));
             fs::create_directory(path);
         },
         germanRows, noFile},
        // The first lookup after the change fails as a failed read does, and
        // the file is closed: the window shows one error, not one a key.
        {"emptied in place",
         [](const support::TempFolder&, const std::string& path) { fs::resize_file(path, 0); },
         "R;1;1;", "refused;1;1;1;"},
        {"copied over in place from another build",
         [&](const support::TempFolder&, const std::string& path) {
             testdata::WriteFile(path, OtherBuild().Definitions());
         },
         "", "refused;1;1;1;"},
        {"rewritten in place with another language",
         [&](const support::TempFolder&, const std::string& path) {
             testdata::WriteFile(path, french.Definitions());
         },
         frenchRows, frenchRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        support::TempFolder dir;
        const std::string path = dir.File("German.dat");
        testdata::WriteFile(path, german.Definitions());
        TTranslator translator(german.IndexImage());
        translator.SetDefinitionFile(path);
        ASSERT_EQ(Outcome(translator), germanRows);

        c.apply(dir, path);
        const std::string whileOpen = Outcome(translator);  // within bounds, whatever it is
        if (!c.whileOpen.empty()) {
            EXPECT_EQ(whileOpen, c.whileOpen);
        }
        const std::string refused = ChooseLanguageAgain(translator, path);
        EXPECT_EQ(refused + Outcome(translator), c.chosenAgain);
    }
}

// Blocks read from a file that has not changed are kept from one lookup to
// the next; a rewrite in place that keeps the size drops them all the same.
TEST(DefinitionsFileFaultTest, RewrittenBetweenTwoLookupsOfAnOldFile) {
    const TestDictionary german = Language(u"Hund", u"Katze");
    const TestDictionary french = Language(u"chien", u"chat");
    ASSERT_EQ(german.Definitions().size(), french.Definitions().size());
    support::TempFolder dir;
    const std::string path = dir.File("German.dat");
    testdata::WriteFile(path, german.Definitions());
    std::this_thread::sleep_for(TimestampTick + std::chrono::milliseconds(100));
    TTranslator translator(german.IndexImage());
    translator.SetDefinitionFile(path);
    ASSERT_EQ(Outcome(translator), "0 dog=Hund;0 cat=Katze;0 dogma=-;");

    testdata::WriteFile(path, french.Definitions());
    EXPECT_EQ(Outcome(translator), "0 dog=chien;0 cat=chat;0 dogma=-;");
}

// The directory with every value moved down by the same amount, so that the
// first table starts 4 bytes below the offset bias: each table keeps its
// size, so only the bias tells the file from a fitting one.
Bytes TablesBelowTheBias(const Bytes& definitions) {
    Bytes plain = testdata::Scrambled(definitions);
    const auto valueAt = [&](size_t h) {
        const size_t at = DirectoryPosition + 4 * h;
        return uint32_t{plain[at]} | uint32_t{plain[at + 1]} << 8 | uint32_t{plain[at + 2]} << 16 |
               uint32_t{plain[at + 3]} << 24;
    };
    uint32_t lowest = UINT32_MAX;
    for (size_t h = 0; h <= BucketCount; ++h) lowest = std::min(lowest, valueAt(h));
    const uint32_t shift = lowest - (OffsetBias - 4);
    for (size_t h = 0; h <= BucketCount; ++h) {
        const uint32_t value = valueAt(h) - shift;
        for (size_t k = 0; k < 4; ++k) {
            plain[DirectoryPosition + 4 * h + k] = static_cast<uint8_t>(value >> (8 * k));
        }
    }
    return testdata::Scrambled(plain);
}

// A definitions file compiled with another index image read without an
// error and gave unrelated rows; an empty or cut one gave no rows and no
// word. Each is refused when it is opened, as a file that cannot be opened
// is: the open error names it and says why, and no file is open.
TEST(DefinitionsFileFaultTest, FileThatDoesNotFitTheIndexIsRefusedWhenOpened) {
    const TestDictionary german = Language(u"Hund", u"Katze");
    const Bytes definitions = german.Definitions();
    const size_t directoryEnd = DirectoryPosition + 4 * (BucketCount + 1);
    const struct {
        const char* what;
        Bytes index;
        Bytes definitions;
        const char* reason;
    } cases[] = {
        {"from another build", german.IndexImage(), OtherBuild().Definitions(), "another index"},
        {"for another build", OtherBuild().IndexImage(), definitions, "another index"},
        {"tables below the offset bias", german.IndexImage(), TablesBelowTheBias(definitions),
         "another index"},
        {"empty", german.IndexImage(), {}, "too short"},
        {"50 bytes", german.IndexImage(), Bytes(definitions.begin(), definitions.begin() + 50),
         "too short"},
        {"cut inside the directory", german.IndexImage(),
         Bytes(definitions.begin(), definitions.begin() + directoryEnd - 1), "too short"},
        // Three headwords, so three table values right after the directory.
        {"cut before its last table ends", german.IndexImage(),
         Bytes(definitions.begin(), definitions.begin() + directoryEnd + 3 * 4 - 1), "too short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        support::TempFolder dir;
        const std::string path = dir.File("German.dat");
        testdata::WriteFile(path, c.definitions);
        TTranslator translator(c.index);
        try {
            translator.SetDefinitionFile(path);
            ADD_FAILURE() << "not refused";
        } catch (const OpenError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("Cannot open file \"" + path + "\". ", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
        EXPECT_EQ(translator.DefinitionFile(), path);
        EXPECT_EQ(Outcome(translator), "1;1;1;");
    }
}

}  // namespace
}  // namespace lexivane
