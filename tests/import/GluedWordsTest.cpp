// Taking apart the words a source ran together.
#include <gtest/gtest.h>

#include "GluedWords.h"
#include "ImportTestSupport.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

TEST(GluedWords, SplitsOnlyWhereOneWayIntoWordsOfTwoLettersOrAnotherSourceSaysSo) {
    TempFolder dir;
    test::WriteFile(dir.File("es.dic"),
                    "12\nbillete/S\nde\nbanco/S\ndar\na\nluz/S\ncuenta/S\npor\nla\nporla\n"
                    "izquierda/S\nconsideración/S\ncasa/S\nmiento\n");
    GluedWordRepair repair;
    repair.AddHunspellWords(dir.File("es.dic"));
    repair.AddPhrase(U"cuenta bancaria");
    const struct {
        std::u32string token;
        std::u32string repaired;  // empty: left as it is
    } cases[] = {
        {U"billetedebanco", U"billete de banco"},
        {U"daraluz", U""},  // only with "a", a letter alone
        {U"cuentadeluz", U"cuenta de luz"},
        {U"cuentabancaria", U"cuenta bancaria"},  // "bancaria" is no word: a phrase
        {U"bancosdeluz", U"bancos de luz"},       // a plural the flags allow
        {U"porlaizquierda", U""},                 // "por la" or "porla": two ways
        {U"casamiento", U""},                     // long pieces only: a word
        {U"consideración", U""},                  // a word
        {U"dealuz", U""},                         // too short to be glued
    };
    for (const auto& c : cases) {
        const auto repaired = repair.Repair(c.token);
        EXPECT_EQ(EncodeUtf8(repaired.value_or(U"")), EncodeUtf8(c.repaired))
            << EncodeUtf8(c.token);
    }

    std::vector<Headword> headwords = {
        {U"bank note",
         {{{}, {{U"BilletedeBanco", {}, {}, {}, {}}, {U"billete", {}, {}, {}, {}}}, {}, {}, 0}},
         false,
         0,
         {}}};
    Tally repaired;
    RepairGluedWords(headwords, repair, repaired);
    EXPECT_EQ(EncodeUtf8(headwords[0].senses[0].items[0].text), "Billete de Banco");
    EXPECT_EQ(headwords[0].senses[0].items[1].text, U"billete");
    EXPECT_EQ(repaired.count, 1u);
}

}  // namespace
}  // namespace lexivane::import
