// Cleaning and merging headwords and texts on their way into a word list.
#include <gtest/gtest.h>

#include "FreeDictImport.h"
#include "HeadwordSet.h"
#include "TranslationComposer.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

std::u32string U32(const std::string& text) { return *DecodeUtf8(text); }
std::string U8(const std::u32string& text) { return EncodeUtf8(text); }

std::vector<Sense> Senses(std::initializer_list<std::vector<std::string>> senses) {
    std::vector<Sense> out;
    for (const auto& items : senses) {
        Sense sense;
        for (const auto& item : items) sense.items.push_back({U32(item), {}, {}, {}});
        out.push_back(sense);
    }
    return out;
}

TEST(HeadwordSet, CleansTranslationTextForTheData) {
    const struct {
        const char* name;
        const char* source;
        const char* clean;  // nullptr: left out
    } cases[] = {
        {"typographic dashes, quotes, ellipsis", "Abbau…, „so“ – ‘ja’", "Abbau..., \"so\" - 'ja'"},
        {"ligatures spelt out", "chou‐fleur, œuvre, eenzĳdig", "chou-fleur, oeuvre, eenzijdig"},
        {"UTF-8 once read as Latin-1", "metafÃ\u00ADsico", "metafísico"},
        {"space after comma and semicolon", "Eisen(II,III)-oxid;x", "Eisen(II, III)-oxid; x"},
        {"thousands separator", "some 6,000 islands", "some 6000 islands"},
        {"decimal comma", "1,5 Liter", "1.5 Liter"},
        {"no space before, none at the end", "a , b ;", "a, b"},
        {"spaces collapse", "  a \t b  ", "a b"},
        {"Greek letters by name", "3α-Androstenol, Ω, 5 μm", "3alpha-Androstenol, Omega, 5 µm"},
        {"Latin letters beyond Latin-1 lose their diacritic", "Poznań, Łódź, Škoda",
         "Poznan, Lódz, Skoda"},
        {"Cyrillic: cannot be carried", "Москва", nullptr},
    };
    for (const auto& c : cases) {
        ImportStats stats;
        std::u32string text = U32(c.source);
        const bool kept = CleanTranslationText(text, stats);
        EXPECT_EQ(kept, c.clean != nullptr) << c.name;
        if (c.clean) {
            EXPECT_EQ(U8(text), c.clean) << c.name;
        } else {
            EXPECT_EQ(stats.unrepresentableItems.count, 1u) << c.name;
            EXPECT_EQ(stats.unrepresentableChars.at(U'М'), 1u) << c.name;
        }
    }
}

TEST(HeadwordSet, CleansHeadwordsAndGivesTheReasonForOnesItCannotStore) {
    const struct {
        const char* source;
        const char* clean;
        const char* error;
    } cases[] = {
        {"Afro‐Asian", "Afro-Asian", ""},
        {"… and a half", "... and a half", ""},
        {"  ice   cream ", "ice cream", ""},
        {"Ölpest", "Ölpest", ""},
        {"Škoda", "Škoda", ""},  // Windows-1252 has the letter
        {"Poznań", "Poznan", ""},
        {"5α-dihydrotestosterone", "5alpha-dihydrotestosterone", ""},
        {"Москва", "Москва", "character U+041C outside Windows-1252"},
        {"#hashtag", "#hashtag", "begins with \"#\", which a word list takes for a comment"},
        {" ", "", "empty headword"},
    };
    for (const auto& c : cases) {
        const CleanHeadword clean = CleanHeadwordText(U32(c.source));
        EXPECT_EQ(U8(clean.text), c.clean) << c.source;
        EXPECT_EQ(clean.error, c.error) << c.source;
    }
    EXPECT_EQ(CleanHeadwordText(std::u32string(256, U'a')).error, "longer than 255 characters");
    EXPECT_EQ(CleanHeadwordText(std::u32string(255, U'a')).error, "");
}

TEST(HeadwordSet, MergesAHeadwordsEntriesInOrderWithoutRepeats) {
    ImportStats stats;
    HeadwordSet set(stats, HeadwordCase::AsWritten);
    set.Add(U"house", Senses({{"Geschlecht", "Familie"}}));
    set.Add(U"House", Senses({{"House-Musik"}}));  // a case variant is another headword
    set.Add(U"house", Senses({{"Haus", "Familie"}, {"Familie"}}));
    set.Add(U"Москва", Senses({{"Moskau"}}));
    set.Add(U"above", {});
    set.Add(U"vergelĳken", Senses({{"compare"}}));  // a Dutch word, read as a text is
    const ImportResult result = set.Finish();

    ASSERT_EQ(result.headwords.size(), 4u);
    EXPECT_EQ(result.headwords[0].text, U"house");
    EXPECT_EQ(RenderSenses(result.headwords[0].senses, LabelDetail::All),
              U"Geschlecht, Familie; Haus");
    EXPECT_EQ(result.headwords[1].text, U"House");
    EXPECT_TRUE(result.headwords[2].senses.empty());
    EXPECT_EQ(result.stats.withoutTranslation.count, 1u);
    EXPECT_EQ(result.stats.mergedForms, 1u);
    EXPECT_EQ(result.stats.duplicateItems, 2u);
    EXPECT_EQ(result.headwords[3].text, U"vergelijken");
    ASSERT_EQ(result.rejected.size(), 1u);
    EXPECT_EQ(result.rejected[0].text, U"Москва");
}

// Senses are ordered by rank once the headword is whole; a word met first in
// a sense that ranks lower goes to the better one, which would otherwise
// lose it ("always": "immer, stets" had gone to a labelled sense).
TEST(HeadwordSet, AWordStaysInTheBestRankedSenseThatHasIt) {
    ImportStats stats;
    HeadwordSet set(stats, HeadwordCase::AsWritten);
    auto ranked = [](std::initializer_list<std::vector<std::string>> senses, int rank) {
        std::vector<Sense> out = Senses(senses);
        for (Sense& sense : out) sense.rank = rank;
        return out;
    };
    set.Add(U"always", ranked({{"immer", "allzeit"}}, 100));
    set.Add(U"always", ranked({{"immer", "stets"}}, -2));
    set.Add(U"always", ranked({{"stets"}, {"allzeit"}}, 50));  // both stay where they are
    set.Add(U"mother", ranked({{"Mutter"}}, 100));
    set.Add(U"mother", ranked({{"Mutter"}}, -1));  // the sense it leaves is empty: gone
    ImportResult result = set.Finish();
    OrderSenses(result.headwords);

    ASSERT_EQ(result.headwords.size(), 2u);
    EXPECT_EQ(RenderSenses(result.headwords[0].senses, LabelDetail::All), U"immer, stets; allzeit");
    EXPECT_EQ(RenderSenses(result.headwords[1].senses, LabelDetail::All), U"Mutter");
    EXPECT_EQ(result.stats.duplicateItems, 4u);
}

// A row shows a headword's first three characters as typed, in lower case,
// and the rest as stored: a capital there makes the whole headword lower
// case, and spellings that meet share one headword, in the order they came.
TEST(HeadwordSet, WritesHeadwordsAsTheirRowsShowThem) {
    const struct {
        const char* source;
        const char* listed;
    } cases[] = {
        {"Mother City", "mother city"},
        {"SETE", "sete"},
        {"CAFCASS", "cafcass"},
        {"children's Day", "children's Day"},  // lists as written
        {"Children's Day", "children's day"},
        {"iPod", "ipod"},
        {"ÉCOLE", "école"},
        {"ŠKODA", "škoda"},
        {"the Bible", "the Bible"},
        {"3-D", "3-d"},
        {"'Hood", "'hood"},
    };
    for (const auto& c : cases) {
        ImportStats stats;
        HeadwordSet set(stats);
        set.Add(U32(c.source), Senses({{"x"}}));
        const ImportResult result = set.Finish();
        ASSERT_EQ(result.headwords.size(), 1u) << c.source;
        EXPECT_EQ(U8(result.headwords[0].text), c.listed) << c.source;
        EXPECT_EQ(result.stats.headwordsLowered.count, c.source == std::string(c.listed) ? 0u : 1u)
            << c.source;
    }

    ImportStats stats;
    HeadwordSet set(stats);
    set.Add(U"March", Senses({{"März"}}));
    set.Add(U"march", Senses({{"Marsch", "März"}}));
    set.Add(U"March", Senses({{"Monat März"}}));  // the same spelling again
    set.Add(U"AIDS", Senses({{"Aids"}}));
    set.Add(U"aids", Senses({{"Hilfsmittel"}}));
    set.Add(U"Aids", Senses({{"Aids"}}));
    const ImportResult result = set.Finish();
    ASSERT_EQ(result.headwords.size(), 2u);
    EXPECT_EQ(result.headwords[0].text, U"march");
    EXPECT_EQ(RenderSenses(result.headwords[0].senses, LabelDetail::All),
              U"März; Marsch; Monat März");
    EXPECT_EQ(result.headwords[1].text, U"aids");
    EXPECT_EQ(RenderSenses(result.headwords[1].senses, LabelDetail::All), U"Aids; Hilfsmittel");
    EXPECT_EQ(result.stats.headwordsLowered.count, 4u);
    EXPECT_EQ(result.stats.spellingsJoined, 2u);
}

// Each alternative was compared with every earlier one of its headword:
// these 100,000 took minutes; the time must grow in step with their number.
TEST(HeadwordSet, MergesAHeadwordOfManyAlternativesInLinearTime) {
    ImportStats stats;
    HeadwordSet set(stats);
    std::vector<Sense> senses(1);
    for (int i = 0; i < 100000; ++i) {
        senses[0].items.push_back({U32("w" + std::to_string(i % 60000)), {}, {}, {}});
    }
    set.Add(U"many", senses);
    set.Add(U"many", Senses({{"w5", "fresh"}}));
    const ImportResult result = set.Finish();
    ASSERT_EQ(result.headwords.size(), 1u);
    ASSERT_EQ(result.headwords[0].senses.size(), 2u);
    EXPECT_EQ(result.headwords[0].senses[0].items.size(), 60000u);
    EXPECT_EQ(result.headwords[0].senses[1].items[0].text, U"fresh");
    EXPECT_EQ(result.stats.duplicateItems, 40001u);
}

}  // namespace
}  // namespace lexivane::import
