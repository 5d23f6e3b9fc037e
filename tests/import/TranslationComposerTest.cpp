// Composing a text within its length: labels go before senses, senses go
// in rounds over the parts of speech, and a cut never splits a word.
#include <gtest/gtest.h>

#include "TranslationComposer.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

Sense MakeSense(std::vector<Item> items, std::u32string partOfSpeech = {}) {
    return Sense{std::move(partOfSpeech), std::move(items)};
}

// Haus n [arch.], Gebäude n; Heim n [fig.]; Familie f  (at every detail)
std::vector<Sense> House() {
    return {MakeSense({{U"Haus", U"n", U"", U"[arch.]"}, {U"Gebäude", U"n", U"", U""}}),
            MakeSense({{U"Heim", U"n", U"[fig.]", U""}}),
            MakeSense({{U"Familie", U"f", U"", U""}})};
}

TEST(TranslationComposer, GivesUpLabelsBeforeSensesAndSensesFromTheEnd) {
    const struct {
        size_t maxLength;
        const char32_t* text;
        LabelDetail detail;
        size_t sensesDropped;
    } cases[] = {
        {255, U"Haus n [arch.], Gebäude n; [fig.] Heim n; Familie f", LabelDetail::All, 0},
        {40, U"Haus n, Gebäude n; Heim n; Familie f", LabelDetail::Grammar, 0},
        {28, U"Haus, Gebäude; Heim; Familie", LabelDetail::None, 0},
        {27, U"Haus, Gebäude; Heim", LabelDetail::None, 1},
        {13, U"Haus, Gebäude", LabelDetail::None, 2},
    };
    for (const auto& c : cases) {
        const ComposedText composed = ComposeTranslation(House(), c.maxLength);
        EXPECT_EQ(composed.text, c.text) << c.maxLength;
        EXPECT_LE(composed.text.size(), c.maxLength);
        EXPECT_EQ(composed.detail, c.detail) << c.maxLength;
        EXPECT_EQ(composed.sensesDropped, c.sensesDropped) << c.maxLength;
        EXPECT_EQ(composed.Shortened(), c.maxLength < 255) << c.maxLength;
    }
}

TEST(TranslationComposer, CutsAnOverlongFirstSenseAfterAWholeAlternativeOrWord) {
    const std::vector<Sense> senses = {
        MakeSense({{U"a dwelling that serves as living quarters", {}, {}, {}}}, U"n."),
        MakeSense({{U"a building", {}, {}, {}}})};
    const ComposedText cut = ComposeTranslation(senses, 24);
    EXPECT_EQ(cut.text, U"n. a dwelling that...");
    EXPECT_TRUE(cut.cutInsideSense);

    const ComposedText items = ComposeTranslation(House(), 5);
    EXPECT_EQ(items.text, U"Haus");
    EXPECT_TRUE(items.cutInsideSense);

    // A single word too long for the text is the one thing cut inside.
    EXPECT_EQ(ComposeTranslation({MakeSense({{U"Donaudampfschifffahrt", {}, {}, {}}})}, 10).text,
              U"Donauda...");

    // Every length from nothing up: never longer, never a broken word.
    const std::u32string full = RenderSenses(senses, LabelDetail::None);
    for (size_t max = 0; max <= full.size() + 1; ++max) {
        const std::u32string text = ComposeTranslation(senses, max).text;
        ASSERT_LE(text.size(), max);
        std::u32string stem = text.ends_with(U"...") ? text.substr(0, text.size() - 3) : text;
        ASSERT_TRUE(full.starts_with(stem)) << max;
        if (max > 12 && !stem.empty() && stem.size() < full.size()) {
            const char32_t next = full[stem.size()];
            EXPECT_TRUE(next == U' ' || next == U';' || next == U',') << EncodeUtf8(text);
        }
    }
}

TEST(TranslationComposer, KeepsTheFirstSensesOfEveryPartOfSpeechFirst) {
    const std::vector<Sense> senses = {MakeSense({{U"a dwelling", {}, {}, {}}}, U"n."),
                                       MakeSense({{U"a building", {}, {}, {}}}, U"n."),
                                       MakeSense({{U"a family", {}, {}, {}}}, U"n."),
                                       MakeSense({{U"contain", {}, {}, {}}}, U"v."),
                                       MakeSense({{U"shelter", {}, {}, {}}}, U"v.")};
    const struct {
        size_t maxLength;
        const char32_t* text;
        size_t sensesDropped;
        size_t partsOfSpeechDropped;
    } cases[] = {
        {255, U"n. a dwelling; a building; a family; v. contain; shelter", 0, 0},
        {55, U"n. a dwelling; a building; v. contain; shelter", 1, 0},
        {45, U"n. a dwelling; a building; v. contain", 2, 0},
        {36, U"n. a dwelling; v. contain", 3, 0},
        {24, U"n. a dwelling", 4, 1},
    };
    for (const auto& c : cases) {
        const ComposedText composed = ComposeTranslation(senses, c.maxLength);
        EXPECT_EQ(composed.text, c.text) << c.maxLength;
        EXPECT_EQ(composed.sensesDropped, c.sensesDropped) << c.maxLength;
        EXPECT_EQ(composed.partsOfSpeechDropped, c.partsOfSpeechDropped) << c.maxLength;
    }
}

// Dropping senses or alternatives rendered the whole text again for each
// one dropped: these 100,000 of each took minutes; the time must grow in
// step with their number.
TEST(TranslationText, ShortensHugeEntriesInLinearTime) {
    std::vector<Sense> senses;
    Sense many;
    for (int i = 0; i < 100000; ++i) {
        senses.push_back(MakeSense({{U"Haus", {}, {}, {}}}));
        many.items.push_back({U"Haus", {}, {}, {}});
    }
    const ComposedText fewerSenses = ComposeTranslation(senses, 255);
    EXPECT_EQ(fewerSenses.text.size(), 250u);  // 42 times "Haus" and 41 times "; "
    EXPECT_EQ(fewerSenses.sensesDropped, 100000u - 42);

    const ComposedText fewerItems = ComposeTranslation({many}, 255);
    EXPECT_EQ(fewerItems.text.size(), 250u);
    EXPECT_TRUE(fewerItems.cutInsideSense);
}

}  // namespace
}  // namespace lexivane::import
