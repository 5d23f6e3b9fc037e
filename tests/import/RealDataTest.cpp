// Spot checks of the full data as the build made it from the installed
// dictionaries: the built-in index image and the definitions files beside
// the programs, read through the engine. Skipped when the build used the
// sample word lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Translator.h"

namespace lexivane::import {
namespace {

#ifndef LEXIVANE_FULL_DATA
#define LEXIVANE_FULL_DATA 0
#endif

std::string Latin1ToUtf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

TEST(RealData, ListsKnownTranslationsInEveryLanguage) {
    if (!LEXIVANE_FULL_DATA) GTEST_SKIP() << "the build uses the sample word lists";
    std::ifstream in(LEXIVANE_DATA_DIR "/index.img", std::ios::binary);
    ASSERT_TRUE(in) << LEXIVANE_DATA_DIR "/index.img";
    const std::vector<uint8_t> image((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    TTranslator translator(image);

    const struct {
        const char* language;
        const char16_t* word;
        const char* expected;  // a part of the translation
    } cases[] = {
        {"German", u"house", "Haus n"},
        {"French", u"house", "maison"},
        {"German", u"synonym", "Synonym n"},
        {"English", u"house", "n. a dwelling that serves as living quarters"},
        {"English", u"run", "; v. move fast by using one's feet"},  // after its nouns
        {"Dutch", u"house", "huis"},
        {"Italian", u"water", "acqua"},
        {"Spanish", u"water", "agua"},
        {"Portuguese", u"water", "água"},
    };
    for (const auto& c : cases) {
        const std::string dat = std::string(LEXIVANE_FILES_DIR "/") + c.language + ".dat";
        ASSERT_TRUE(std::filesystem::exists(dat)) << dat;
        translator.SetDefinitionFile(dat);
        ASSERT_EQ(translator.Translate(c.word), TranslateResult::Found) << c.language;
        std::string found;
        for (int32_t j = 1; j <= translator.ResultsCount(); ++j) {
            if (translator.GetKword(j) == c.word)
                found += Latin1ToUtf8(translator.GetTranslation(j));
        }
        EXPECT_NE(found.find(c.expected), std::string::npos) << c.language << ": " << found;
        // Pronunciations ("/haʊs/"), examples and markup stay out; a slash
        // between words ("jdn./etw.") is the source's text.
        EXPECT_EQ(found.find_first_of("<>{}\""), std::string::npos) << c.language << ": " << found;
        EXPECT_EQ(found.find(" /"), std::string::npos) << c.language << ": " << found;
    }
}

}  // namespace
}  // namespace lexivane::import
