// The derived sources on tiny dictionaries: an English-French one with
// gaps, French-English read backwards, an Apertium English-French one,
// English-German with German-French as the pivot, including a pivot word
// of two senses, English-Italian and Italian-French as a second, then
// Apertium's English-Spanish and Spanish-French and its English-Catalan
// and Catalan-French, and direct entries whose senses come in alphabetical
// order.
#include <gtest/gtest.h>

#include <sstream>

#include "FreeDictEntry.h"
#include "ImportPipeline.h"
#include "ImportTestSupport.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

// Turns the name of an index file into the stem that the job takes for the inverse and for each
// dictd pivot: ".../fra-eng.index" becomes ".../fra-eng". It cuts six characters by length alone
// and does not look at them, so the name passed in has to end in ".index".
std::string Base(const std::pair<std::string, std::string>& files) {
    return files.first.substr(0, files.first.size() - std::string(".index").size());
}

// Runs one import with every kind of source at once, since what is tested is which source wins a
// headword. Most gaps can be filled from more than one side, and the label in the written line
// tells which source did it. The order the results show is: the inverted dictionary, Apertium, the
// pivots through dictd dictionaries, then the pivots through Apertium's.
TEST(DerivedSources, FillTheGapsInOrderOfTrustAndShowTheMainSense) {
    TempFolder dir;
    // These four headwords have a text already, so no derived source may replace it or add a
    // label. "mother" and "light" have the verb first only because "dorloter" sorts before "mère"
    // and "allumer" before "lumière"; the pivots below decide which sense moves to the front.
    const auto direct = test::WriteDictd(dir, "eng-fra",
                                         {
                                             {"house", "house /haʊs/\nmaison <fem>\n\n"},
                                             {"dog", "dog /dɒɡ/\nchien <masc>\n\n"},
                                             {"mother", "mother /m/\n1. dorloter\n2. mère\n\n"},
                                             {"light", "light /l/\n1. allumer\n2. lumière\n\n"},
                                         });
    // Read backwards this gives four headwords: "house", "chair", "seat" and "monday". "seat" is
    // reached twice, as the second sense of "chaise" and as the only sense of "siège", and the
    // only sense has to win. The index key "siege" has no accent, while the list must show
    // "siège", so the spelling has to come from the entry's text and not from its key.
    const auto inverse = test::WriteDictd(dir, "fra-eng",
                                          {
                                              {"maison", "maison /mɛzɔ̃/\nhouse\n\n"},
                                              {"chaise", "chaise /ʃɛz/\n1. chair\n2. seat\n\n"},
                                              {"siege", "siège /sjɛʒ/\nseat\n\n"},
                                              {"lundi", "lundi /lœ̃di/\nMonday\n\n"},
                                          });
    // "bank" has two German words, so two paths can agree on a French one; "bench" has only
    // "Bank", and one path through a word of two senses proves nothing. "Stuhl", "Sitz" and
    // "Montag" have no entry in the German-French dictionary below, so "chair", "seat" and
    // "monday" get nothing this way.
    const auto via =
        test::WriteDictd(dir, "eng-deu",
                         {
                             {"bank", "bank /baŋk/\nBank <fem>, Geldinstitut <neut>\n\n"},
                             {"bench", "bench /bɛntʃ/\nBank <fem>\n\n"},
                             {"table", "table /teɪbl/\nTisch <masc>\n\n"},
                             {"chair", "chair /tʃɛə/\nStuhl <masc>\n\n"},
                             {"seat", "seat /siːt/\nSitz <masc>\n\n"},
                             {"mother", "mother /m/\nMutter <fem>\n\n"},
                             {"monday", "Monday /m/\nMontag <masc>\n\n"},
                             {"light", "light /l/\nLicht <neut>\n\n"},
                         });
    // WikDict's layout: numbered translations, definitions in German.
    const auto pivot = test::WriteDictd(
        dir, "deu-fra",
        {
            {"bank",
             "Bank /baŋk/ <n, fem>\n1. banc, banque 2.\nSitzgelegenheit\n 3.\n"
             "Ablage\n2. banque\nGeldinstitut\n\n"},
            {"geldinstitut", "Geldinstitut /x/ <n, neut>\nbanque, établissement\nBank\n\n"},
            {"tisch", "Tisch /tɪʃ/ <n, masc>\ntable\nMöbelstück\n\n"},
            {"mutter", "Mutter /m/ <n, fem>\n1. mère 2.\nElternteil\n2. écrou\nSchraube\n\n"},
            // Its main sense is none of the direct "light"'s: the next pivot's is.
            {"licht", "Licht /l/ <n, neut>\n1. bougie 2.\nKerze\n2. jour\nTag\n\n"},
        });
    // Apertium's: "maison" agrees, "chat" fills a gap, and "seat" the
    // inverted dictionary, trusted more, has filled already.
    const std::string apertium = dir.File("apertium-eng-fra.att");
    // Three headwords, of which the report must count one as shared with the direct source
    // ("house") and one as given a text ("cat"). "place" for "seat" differs from the inverted
    // dictionary's "siège", so a wrong order of the sources would show in the list.
    test::WriteFile(apertium, test::PrintedTransducer({
                                  {"house<n>", "maison<n><f>"},
                                  {"cat<n>", "chat<n><m>"},
                                  {"seat<n>", "place<n><f>"},
                              }));
    // Through Spanish, last: "wolf" is still empty, "table" is German's.
    const std::string toSpanish = dir.File("apertium-eng-spa.att");
    test::WriteFile(toSpanish, test::PrintedTransducer({
                                   {"wolf<n>", "lobo<n><m>"},
                                   {"table<n>", "mesa<n><f>"},
                               }));
    // The Spanish words must be spelled and tagged as in the file above, because "lobo<n>" and
    // "mesa<n>" are what joins the two steps: "wolf" to "lobo" to "loup". For "table" this path
    // ends in the same French word as the German one, so only the label would tell them apart.
    const std::string fromSpanish = dir.File("apertium-spa-fra.att");
    test::WriteFile(fromSpanish, test::PrintedTransducer({
                                     {"lobo<n>", "loup<n><m>"},
                                     {"mesa<n>", "table<n><f>"},
                                 }));
    // The second of each kind fills only what the first left: "fox" and
    // "bear", not "table" or "wolf".
    const auto toItalian = test::WriteDictd(dir, "eng-ita",
                                            {
                                                {"fox", "fox /f/\nvolpe <fem>\n\n"},
                                                {"table", "table /t/\ntavola <fem>\n\n"},
                                                {"light", "light /l/\nluce <fem>\n\n"},
                                            });
    // "planche" is a deliberate rival to the German pivot's "table" and must not appear. "luce"
    // leads to "lumière", which the direct "light" has as its second sense: nothing is filled
    // there, but that sense moves to the front.
    const auto fromItalian = test::WriteDictd(dir, "ita-fra",
                                              {
                                                  {"volpe", "volpe /v/\nrenard\n\n"},
                                                  {"tavola", "tavola /t/\nplanche\n\n"},
                                                  {"luce", "luce /l/\nlumière\n\n"},
                                              });
    const std::string toCatalan = dir.File("apertium-eng-cat.att");
    test::WriteFile(toCatalan, test::PrintedTransducer({
                                   {"wolf<n>", "llop<n><m>"},
                                   {"bear<n>", "ós<n><m>"},
                               }));
    // "louve" competes with the "loup" that came through Spanish and must lose, which leaves
    // "bear" as the only headword this pair fills.
    const std::string fromCatalan = dir.File("apertium-cat-fra.att");
    test::WriteFile(fromCatalan, test::PrintedTransducer({
                                     {"llop<n>", "louve<n><f>"},
                                     {"ós<n>", "ours<n><m>"},
                                 }));
    // The direct dictionary is passed as its two files, the other dictd dictionaries as stems, and
    // Apertium's as whole file names. The order of these assignments has no effect, but the order
    // inside the two pivot lists does: the first pair is asked first, so German comes before
    // Italian and Spanish before Catalan.
    ImportJob job;
    job.first = direct.first;
    job.second = direct.second;
    job.out = dir.File("French.txt");
    job.name = "French";
    job.inverse = Base(inverse);
    job.inverseLabel = "[from French-English]";
    job.pivots = {{Base(via), Base(pivot), "[via German]"},
                  {Base(toItalian), Base(fromItalian), "[via Italian]"}};
    job.apertium = apertium;
    job.apertiumLabel = "[from Apertium]";
    job.apertiumPivots = {{toSpanish, fromSpanish, "[via Spanish]"},
                          {toCatalan, fromCatalan, "[via Catalan]"}};
    std::ostringstream report;
    // An assertion that ends the test, because the list read next exists only if the import
    // succeeded.
    ASSERT_TRUE(RunImport(job, report));

    const std::string list = test::ReadFile(job.out);
    // Compares from "bank", the first headword in order, to the end of the file, which skips the
    // comment at the top and also catches a line too many, such as one for "bench". Genders stand
    // only after words of the direct source ("chien m"); "chat" has none although Apertium tags it
    // masculine.
    EXPECT_EQ(list.substr(list.find("\nbank")),
              "\nbank\tbanque [via German]\n"  // two German words agree; not "banc"
              "bear\tours [via Catalan]\n"
              "cat\tchat [from Apertium]\n"
              "chair\tchaise [from French-English]\n"
              "dog\tchien m\n"
              "fox\trenard [via Italian]\n"
              "house\tmaison f\n"
              "light\tlumière; allumer\n"              // the second pivot's main sense
              "monday\tlundi [from French-English]\n"  // written as the row shows it
              "mother\tmère; dorloter\n"               // the sense the pivot reaches first
              "seat\tsiège [from French-English]\n"    // not "chaise": a second sense
              "table\ttable [via German]\n"            // "Tisch" has one sense
              "wolf\tloup [via Spanish]\n");
    // "bench": its one German word has two senses and nothing agrees.

    const std::string expected =
        "  headwords whose main sense a pivot showed, moved first: 2  e.g. \"mother\", "
        "\"light\"\n"
        "  derived inverted fra-eng \"[from French-English]\": 4 headwords, 1 shared with "
        "the direct source: first alternative agrees 100.0 %, some alternative 100.0 %\n"
        "    headwords it gave a text: 3  e.g. \"chair\", \"monday\", \"seat\"\n"
        "  derived apertium-eng-fra \"[from Apertium]\": 3 headwords, 1 shared with the "
        "direct source: first alternative agrees 100.0 %, some alternative 100.0 %\n"
        "    headwords it gave a text: 1  e.g. \"cat\"\n"
        "  derived through eng-deu and deu-fra, two paths agreeing \"[via German]\": "
        "1 headwords, 0 shared with the direct source: first alternative agrees 0.0 %, some "
        "alternative 0.0 %\n"
        "    headwords it gave a text: 1  e.g. \"bank\"\n"
        "  derived through eng-deu and deu-fra, main senses \"[via German]\": 2 headwords, 0 "
        "shared with the direct source: first alternative agrees 0.0 %, some alternative "
        "0.0 %\n"
        "    headwords it gave a text: 1  e.g. \"table\"\n"
        "  derived through eng-ita and ita-fra, two paths agreeing \"[via Italian]\": "
        "0 headwords, 0 shared with the direct source: first alternative agrees 0.0 %, some "
        "alternative 0.0 %\n"
        "    headwords it gave a text: 0\n"
        "  derived through eng-ita and ita-fra, main senses \"[via Italian]\": 3 headwords, 1 "
        "shared with the direct source: first alternative agrees 0.0 %, some alternative "
        "100.0 %\n"
        "    headwords it gave a text: 1  e.g. \"fox\"\n"
        "  derived through apertium-eng-spa.att and apertium-spa-fra.att, two paths agreeing "
        "\"[via Spanish]\": 0 headwords, 0 shared with the direct source: first alternative "
        "agrees 0.0 %, some alternative 0.0 %\n"
        "    headwords it gave a text: 0\n"
        "  derived through apertium-eng-spa.att and apertium-spa-fra.att, main senses "
        "\"[via Spanish]\": 2 headwords, 0 shared with the direct source: first alternative "
        "agrees 0.0 %, some alternative 0.0 %\n"
        "    headwords it gave a text: 1  e.g. \"wolf\"\n"
        "  derived through apertium-eng-cat.att and apertium-cat-fra.att, two paths agreeing "
        "\"[via Catalan]\": 0 headwords, 0 shared with the direct source: first alternative "
        "agrees 0.0 %, some alternative 0.0 %\n"
        "    headwords it gave a text: 0\n"
        "  derived through apertium-eng-cat.att and apertium-cat-fra.att, main senses "
        "\"[via Catalan]\": 2 headwords, 0 shared with the direct source: first alternative "
        "agrees 0.0 %, some alternative 0.0 %\n"
        "    headwords it gave a text: 1  e.g. \"bear\"\n";
    // The expected text is one unbroken piece, so the order of the sources in the report is tested
    // along with the counts. The main senses through German are two headwords, "bank" by way of
    // "Geldinstitut" and "table", but only "table" was still empty. With no shared headword both
    // shares are 0.0 %. Through Italian "light" is shared, and its first alternative counts as
    // different because the direct source itself starts with "allumer".
    EXPECT_NE(report.str().find(expected), std::string::npos) << report.str();
}

// The number at the end of "1. maison 2." belongs to the definition on the next line, so it goes
// together with "Gebäude", " 3." and "Wohnung", while "2. chambre" opens a line with its own text
// and stays as a sense. The last two entries have no definitions and lose only their final line
// end.
TEST(DerivedSources, TranslationLinesOnlyDropsDefinitions) {
    const struct {
        std::u32string entry;
        std::u32string kept;
    } cases[] = {
        {U"Haus /h/\n1. maison 2.\nGebäude\n 3.\nWohnung\n2. chambre\nKörperschaft\n",
         U"Haus /h/\n1. maison\n2. chambre"},
        {U"kämpfen /k/ <v>\nluchar 2.\nAuseinandersetzung\n 3.\nAusharren\n",
         U"kämpfen /k/ <v>\nluchar"},
        {U"Bank /b/\n1. bank\n2. zitbank\n", U"Bank /b/\n1. bank\n2. zitbank"},
        {U"nehmen /n/\nprendere\n", U"nehmen /n/\nprendere"},
    };
    for (const auto& c : cases) {
        // Compared as UTF-8 so that a failure prints readable words instead of code points.
        EXPECT_EQ(EncodeUtf8(TranslationLinesOnly(c.entry)), EncodeUtf8(c.kept));
    }
}

}  // namespace
}  // namespace lexivane::import
