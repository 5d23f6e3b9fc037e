// The FreeDict import on a tiny dictd dictionary written by the test.
#include <gtest/gtest.h>

#include "FreeDictImport.h"
#include "ImportError.h"
#include "ImportTestSupport.h"
#include "TranslationComposer.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

std::string Text(const ImportResult& result, const std::string& headword) {
    for (const Headword& h : result.headwords) {
        if (EncodeUtf8(h.text) == headword) {
            return EncodeUtf8(RenderSenses(h.senses, LabelDetail::All));
        }
    }
    return "(none)";
}

TEST(FreeDictImport, TakesHeadwordsFromTheEntriesAndMergesTheirSenses) {
    TempFolder dir;
    const auto [index, dict] = test::WriteDictd(
        dir, "eng-deu",
        {
            {"00databaseinfo", "English-German\n  info\n"},
            {"house", "house /hˈaʊs/\nGeschlecht <neut>, Familie <fem>\n\n"},
            {"house", "house /hˈaʊs/\nHaus <neut>\n      \"build a house\"  - ein Haus bauen\n\n"},
            {"black forest", "Black Forest /blækfɔrist/\nSchwarzwald <masc>\n\n"},
            {"afroasian", "Afro‐Asian /ˈafɹəʊ ˈeɪʒən/\nafroasiatisch <adj>\n\n"},
            {"hear", "hear /hˈiə/ (heard /hˈɜːd/ <>) <v>\nhören <v, trans>\n\n"},
            {"heard", "hear /hˈiə/ (heard /hˈɜːd/ <>) <v>\nhören <v, trans>\n\n"},
            {"amoeba", "amoeba, amoebae /əmiːbə/ <s>\nAmöbe\n\n"},
            {"amoebae", "amoeba, amoebae /əmiːbə/ <s>\nAmöbe\n\n"},
            {"above", "above /əbouv/\n\n"},
            {"percent ", "percent / % / /pəsˈɛnt/\nProzent / % /, Hundertstel <neut>\n\n"},
            {"forward slash ",
             "forward slash / /fˈɔːwəd slˈaʃ/\nSchrägstrich /\n   Synonym: {slash}\n\n"},
            {"moscow", "Moscow /mˈɒskəʊ/\nМосква\n\n"},
        });
    const ImportResult result = ImportFreeDict(index, dict);

    // The entry with an example is the main sense.
    EXPECT_EQ(Text(result, "house"), "Haus n; Geschlecht n, Familie f");
    EXPECT_EQ(Text(result, "black forest"), "Schwarzwald m");
    EXPECT_EQ(Text(result, "afro-asian"), "afroasiatisch adj.");
    EXPECT_EQ(Text(result, "heard"), "hören vt.");
    EXPECT_EQ(Text(result, "amoeba"), "n. Amöbe");
    EXPECT_EQ(Text(result, "amoebae"), "n. Amöbe");
    EXPECT_EQ(Text(result, "above"), "");
    EXPECT_EQ(Text(result, "00databaseinfo"), "(none)");
    EXPECT_EQ(Text(result, "percent"), "Prozent / % /, Hundertstel n");
    EXPECT_EQ(Text(result, "forward slash"), "Schrägstrich /");
    // A translation that cannot be stored is a loss, not a lack.
    EXPECT_EQ(Text(result, "moscow"), "");
    for (const Headword& h : result.headwords) {
        EXPECT_EQ(h.translatedInSource, h.text != U"above") << EncodeUtf8(h.text);
    }
    EXPECT_EQ(result.stats.indexLines, 13u);
    EXPECT_EQ(result.stats.sourceEntries, 10u);
    EXPECT_EQ(result.stats.variantForms.count, 1u);
    EXPECT_EQ(result.stats.headwordsNormalized.count, 1u);
    EXPECT_EQ(result.stats.withoutTranslation.count, 1u);
    EXPECT_EQ(result.stats.keysWithoutForm.count, 0u);
}

TEST(FreeDictImport, PutsTheMainSenseFirstAndGivesBareVerbsTheirFormsSenses) {
    TempFolder dir;
    const auto [index, dict] = test::WriteDictd(
        dir, "eng-deu",
        {
            {"take", "take /t/\nAnsicht <fem>\n\n"},
            {"take", "take /t/\n [Am.] Einnahmen <pl>\n\n"},
            {"take", "take /t/ <v>\ndauern <v, intr>\n      \"It takes long.\" - Es dauert.\n\n"},
            {"take sth.",
             "take sth. /t/ <v>\nnehmen <v, trans>\n      \"take it\" - nimm es\n"
             " see: {taking}\n\n"},
            {"enjoy", "Enjoy! /e/\nHab Spaß!\n\n"},
            {"enjoy sth.", "enjoy sth. /e/ <v>\ngenießen <v, trans>\n\n"},
            {"expect sth.", "expect sth. /e/ <v>\nerwarten <v, trans>\n\n"},
            {"expect sb.", "expect sb. /e/ <v>\nerwarten <v, trans>, rechnen mit <v>\n\n"},
            {"departure from sth.", "departure from sth. /d/\nAbweichung <fem>\n\n"},
            {"recommend sb./sth. to sb.",
             "recommend sb./sth. to sb. /r/ <v>\njdm. jdn./etw. empfehlen <v, trans>\n\n"},
        });
    const ImportResult result = ImportFreeDict(index, dict);
    // Annotated before bare, labelled last; "take sth." ranks before every
    // verb sense "take" has, so its main sense joins them.
    EXPECT_EQ(Text(result, "take"), "nehmen vt.; dauern vi.; Ansicht f; [Am.] Einnahmen pl");
    EXPECT_EQ(Text(result, "take sth."), "nehmen vt.");
    // No verb sense of their own (or no entry): all the forms' verb senses.
    EXPECT_EQ(Text(result, "enjoy"), "genießen vt.");
    EXPECT_EQ(Text(result, "expect"), "erwarten vt.; rechnen mit v.");
    // A form that is no verb makes no bare headword.
    EXPECT_EQ(Text(result, "departure from"), "(none)");
    // The object may come with more words than "sth." alone.
    EXPECT_EQ(Text(result, "recommend"), "jdm. jdn./etw. empfehlen vt.");
    EXPECT_EQ(result.stats.verbFormsMerged.count, 4u);
}

// "[soc.]" says where "Mutter" is used, not that it is used less; "[übtr.]"
// and a context ("[Treibstoff]") restrict it.
TEST(FreeDictImport, ASubjectLabelDoesNotDemoteASense) {
    TempFolder dir;
    const auto [index, dict] = test::WriteDictd(
        dir, "eng-deu",
        {
            {"mother", "mother /m/\nBegründerin <fem>, Mutter <fem> [übtr.]\n see: {mothers}\n\n"},
            {"mother",
             "mother /m/\nMutter <fem> [soc.]\n      \"mother of three\" - Mutter dreier Kinder\n"
             " see: {mothers}\n\n"},
            {"mother", "mother /m/\nMuttertier <neut> [zool.]\n\n"},
            {"get", "get /g/ <v>\ntanken <v, trans> [Treibstoff]\n see: {x}\n\n"},
            {"get", "get /g/ <v>\nholen <v, trans>\n\n"},
        });
    const ImportResult result = ImportFreeDict(index, dict);
    // The word leaves the figurative sense for the main one.
    EXPECT_EQ(Text(result, "mother"), "Mutter f [soc.]; Begründerin f; Muttertier n [zool.]");
    EXPECT_EQ(Text(result, "get"), "holen vt.; tanken vt. [Treibstoff]");
}

TEST(FreeDictImport, PutsThePartOfSpeechUsedMostFirst) {
    TempFolder dir;
    const auto [index, dict] = test::WriteDictd(
        dir, "eng-deu",
        {
            {"mother", "mother /m/ <v>\nbemuttern <v, trans>\n see: {mothering}\n\n"},
            {"mother", "mother /m/\nMutter <fem>\n\n"},
            {"mother sb.",
             "mother sb. /m/ <v>\njdn. umsorgen <v, trans>\n      \"mother him\" - ihn umsorgen\n"
             " see: {mothering}\n\n"},
            {"set", "set /s/\nSatz <masc>\n      \"a set of tools\" - ein Satz Werkzeuge\n\n"},
            {"set", "set /s/\ngesetzt\n      \"well set\" - gut gesetzt\n\n"},
            {"set", "set /s/ <v>\nsetzen <v, trans>\n\n"},
            {"set", "set /s/\n [Am.] Garnitur <fem>\n\n"},
            {"set", "set /s/\nfest <adj>\n\n"},
        });
    const PartOfSpeechOrder counts({{"mother", {100, 2, 0, 0}}, {"set", {50, 117, 10, 0}}});
    const ImportResult result = ImportFreeDict(index, dict, false, HeadwordCase::Listed, counts);
    // The verbs, a rare use of "mother", come last, the main sense of
    // "mother sb." (it has an example) first among them.
    EXPECT_EQ(Text(result, "mother"), "Mutter f; jdn. umsorgen vt.; bemuttern vt.");
    // "set" is a verb more often than a noun, a noun more often than an
    // adjective; within the nouns the labelled one last, and last of all
    // the entry of no part of speech, an inflected form.
    EXPECT_EQ(Text(result, "set"), "setzen vt.; Satz m; [Am.] Garnitur f; fest adj.; gesetzt");
    // Without counts, the parts of speech stay mixed.
    EXPECT_EQ(Text(ImportFreeDict(index, dict), "set"),
              "Satz m; gesetzt; setzen vt.; fest adj.; [Am.] Garnitur f");
}

// A verb's principal parts on the head line mark its main entries; the
// abbreviation a noun's head line gives marks nothing.
TEST(FreeDictImport, PutsTheVerbEntryWithPrincipalPartsFirst) {
    TempFolder dir;
    const auto [index, dict] = test::WriteDictd(
        dir, "eng-deu",
        {
            {"take", "take /t/ <v>\ndauern <v, intr>\n         Note: Zeit\n see: {took}\n\n"},
            {"take", "take /t/ (took /t/ <>, taken /t/ <>) <v>\nnehmen <v, trans>\n\n"},
            {"sun", "sun /s/\nSonne <fem>\n see: {suns}\n\n"},
            {"sun", "sun /s/ (Sun. /s/)\nSonntag <masc>\n\n"},
        });
    const ImportResult result = ImportFreeDict(index, dict);
    EXPECT_EQ(Text(result, "take"), "nehmen vt.; dauern vi. [Zeit]");
    EXPECT_EQ(Text(result, "sun"), "Sonne f; Sonntag m");
}

TEST(FreeDictImport, ReportsAnEntryOutsideTheDictionary) {
    TempFolder dir;
    const std::string entry = "house /x/\nHaus <neut>\n\n";
    const std::string length = test::DictdNumber(entry.size());
    test::WriteFile(dir.File("x.index"), "house\tA\t" + length + "\nlost\tBAAA\t" + length + "\n");
    test::WriteGzip(dir.File("x.dict.dz"), entry);
    try {
        ImportFreeDict(dir.File("x.index"), dir.File("x.dict.dz"));
        ADD_FAILURE();
    } catch (const ImportError& error) {
        EXPECT_NE(
            std::string(error.what()).find("x.index:2: entry at 262144+23 lies beyond the end"),
            std::string::npos)
            << error.what();
    }
}

TEST(FreeDictImport, ReportsAnEntryThatIsNotUtf8) {
    TempFolder dir;
    const std::string entry = "Haus /x/\nmaison \xE9t\xE9\n";
    test::WriteFile(dir.File("x.index"), "haus\tA\t" + test::DictdNumber(entry.size()) + "\n");
    test::WriteGzip(dir.File("x.dict.dz"), entry);
    EXPECT_THROW(ImportFreeDict(dir.File("x.index"), dir.File("x.dict.dz")), ImportError);
}

}  // namespace
}  // namespace lexivane::import
