// Reading FreeDict entries: which forms are headwords and what the senses
// say, with everything a reader does not want left out.
#include <gtest/gtest.h>

#include "FreeDictEntry.h"
#include "GrammarLabels.h"
#include "TranslationComposer.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

// Dereferences the decoded result without a check, so a literal passed in must be valid UTF-8.
std::u32string U32(const std::string& text) { return *DecodeUtf8(text); }
std::string U8(const std::u32string& text) { return EncodeUtf8(text); }

// Runs the path from entry text to display text: items come out joined by commas, senses by
// semicolons, with all their labels. A mismatch can therefore stem from the parser or from the
// rendering.
std::string Rendered(const std::string& entry) {
    return U8(RenderSenses(ParseFreeDictEntry(U32(entry)).senses, LabelDetail::All));
}

// Checks the senses through one rendered string, which covers splitting, labels and omissions
// together. Notes show how fine the rules are: "Wohngebäude" becomes a label, while "of/from sb."
// and "in" disappear.
TEST(FreeDictEntry, KeepsTranslationsAndLeavesTheRestOut) {
    const struct {
        const char* name;
        // The head line ends at the first \n and the sense lines follow. A leading space alone
        // does not mark a line to drop: " [Am.]  [company] Betriebsferien <pl>" is a sense.
        const char* entry;
        const char* text;
    } cases[] = {
        {"gender tags become short labels; a short note a label; examples, cross-references go",
         "house /hˈaʊs/\n"
         "Haus <neut>, Gebäude <neut>\n"
         "         Note: Wohngebäude\n"
         "      \"build a house\"  - ein Haus bauen\n"
         "   Synonyms: {home}, {dwelling}\n"
         "\n"
         " see: {houses}, {open house}\n",
         "Haus n, Gebäude n [Wohngebäude]"},
        {"a note that says what the word goes with is left out",
         "expect /ɪk/\nerwarten <v, trans>\n         Note: of/from sb.\n         Note: in\n",
         "erwarten vt."},
        {"a translation may begin with a cross-reference's word, without its colon",
         "synonym /sˈɪnənˌɪm/\n"
         "Synonym <neut>, andere Bezeichnung <fem>\n"
         "Antonymie <fem>\n"
         "   Synonym: {synonyms}\n"
         " see: {synonyms}\n",
         "Synonym n, andere Bezeichnung f; Antonymie f"},
        {"a line of labels alone is its own translation", "[sic] /sˈɪk/\n[sic]\n", "[sic]"},
        {"numbered senses are separated by semicolons",
         "surmise /səːmaiz/\n1. conjecturer, se douter de, prévoir\n2. supposer\n",
         "conjecturer, se douter de, prévoir; supposer"},
        {"verb kinds and paired genders",
         "hear /hˈiə/ (heard /hˈɜːd/ <>, heard /hˈɜːd/ <>) <v>\n"
         "etw. hören <v, trans>, Geschäftsführer <masc, fem>\n",
         "etw. hören vt., Geschäftsführer m/f"},
        {"labels before a sense stay before it; loose labels join the item before",
         "vacation shutdown /veɪkˈeɪʃən ʃˈʌtdaʊn/\n"
         " [Am.]  [company] Betriebsferien <pl>, Betriebsurlaub <masc>\n"
         "verbale Beleidigung [Dt.]  [Ös.] , verbale Beschimpfung [Schw.]\n",
         "[Am.] [company] Betriebsferien pl, Betriebsurlaub m; "
         "verbale Beleidigung [Dt.] [Ös.], verbale Beschimpfung [Schw.]"},
        {"transcriptions in a sense line go, slashes between words stay",
         "Gebrüder /x/\nGebrüder Gebr.,  /dʒˈɛbə/\nbei/von jdm. einen Korb bekommen\n",
         "Gebrüder Gebr.; bei/von jdm. einen Korb bekommen"},
        {"the head line's part of speech leads when the translations have none",
         "abstract /əbstrækt/ <s> <adj> <vt>\n1. abstrato\n2. resumo, sumário\n",
         "n./adj./vt. abstrato; resumo, sumário"},
        {"the head line's part of speech gives way to the translations' labels",
         "go /ɡˈəʊ/ <v>\ngehen <v, intr>\n", "gehen vi."},
        {"slashes in a translation that are no transcription stay",
         "percent / % / /pəsˈɛnt/\n"
         "Prozent / % /, Hundertstel <neut>, vom Hundert [math.] v. H.,  /vˈiː ˈeɪtʃ/\n"
         "Schrägstrich /\n",
         "Prozent / % /, Hundertstel n, vom Hundert v. H. [math.]; Schrägstrich /"},
        {"braces of cross-reference markup vanish", "x /x/\nsiehe {Haus} <neut>\n", "siehe Haus n"},
        {"an entry with nothing but a head line has no senses", "above /əbouv/\n\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Rendered(c.entry), c.text) << c.name;
}

// Slashes are the hard part of a head line, since one may open a transcription, join alternatives
// or be a sign after the form: "either / or /ˈaɪðə/" keeps its first slash, "forward slash /
// /fˈɔːwəd slˈaʃ/" loses it.
TEST(FreeDictEntry, FindsTheHeadFormsAndTheirVariants) {
    const struct {
        const char* entry;
        const char* head;
        // The forms a comma separates in the head. Stays empty for a head of one form, and
        // alternatives joined by a slash are not parts.
        std::vector<std::string> parts;
        // Forms in parentheses after the transcription, in the order written and with repeats
        // kept: "heard" given twice is expected twice. The empty place after the comma in "(BS
        // /bˌiːˈɛs/, )" adds nothing.
        std::vector<std::string> variants;
    } cases[] = {
        {"Black Forest /blækfɔrist/\nForêt-Noire\n", "Black Forest", {}, {}},
        {"hear /hˈiə/ (heard /hˈɜːd/ <>, heard /hˈɜːd/ <>) <v>\nhören\n",
         "hear",
         {},
         {"heard", "heard"}},
        {"Bachelor of Science /bˈatʃələɹ/ (BS /bˌiːˈɛs/, ) (BSc /bˌiːˌɛssˈiː/)\nx\n",
         "Bachelor of Science",
         {},
         {"BS", "BSc"}},
        {"amoeba, amoebae /əmiːbə/ <s>\nameba\n", "amoeba, amoebae", {"amoeba", "amoebae"}, {}},
        {"rate of decomposition/degradation /ɹˈeɪt ɒv/\nx\n",
         "rate of decomposition/degradation",
         {},
         {}},
        {"fear/worry lest sth. should happen / sth. happen /fˈiə/\nx\n",
         "fear/worry lest sth. should happen / sth. happen",
         {},
         {}},
        {"backward(s) compatibility /bˈakwəd/\nx\n", "backward(s) compatibility", {}, {}},
        {"… and a half /and ɐ hˈɑːf/\n…einhalb <num>\n", "… and a half", {}, {}},
        {"occurrence <n>\nx\n", "occurrence", {}, {}},
        // A sign after the form, between slashes or the slash itself.
        {"percent / % / /pəsˈɛnt/\nProzent\n", "percent", {}, {}},
        {"commercial at / @ / /kəmˈɜːʃəl/\nAt-Zeichen\n", "commercial at", {}, {}},
        {"forward slash / /fˈɔːwəd slˈaʃ/\nSchrägstrich /\n", "forward slash", {}, {}},
        {"either / or /ˈaɪðə/\nentweder / oder\n", "either / or", {}, {}},
    };
    for (const auto& c : cases) {
        const FreeDictEntry entry = ParseFreeDictEntry(U32(c.entry));
        EXPECT_EQ(U8(entry.head), c.head) << c.entry;
        std::vector<std::string> parts, variants;
        for (const auto& part : entry.headParts) parts.push_back(U8(part));
        for (const auto& variant : entry.variants) variants.push_back(U8(variant));
        EXPECT_EQ(parts, c.parts) << c.entry;
        EXPECT_EQ(variants, c.variants) << c.entry;
    }
}

TEST(FreeDictEntry, ParsesEveryTruncationOfAnEntry) {
    // Packs variants, labels, tags, braces, a transcription within a sense, a note and an example
    // into one entry, so that some prefixes end in the middle of each kind of markup.
    const std::u32string entry =
        U32("hear /hˈiə/ (heard /hˈɜːd/ <>, heard /hˈɜːd/ <>) <v>\n"
            " [Am.]  [coll.] etw. hören <v, trans>, {Geschäftsführer} <masc, fem> [econ.] , x\n"
            "2. Gebr.,  /dʒˈɛbə/ bei/von jdm. (etw.) <\n"
            "         Note: Maßeinheit\n"
            "      \"hear a case\"  - einen Fall verhandeln\n"
            " see: {heard}\n");
    // Every prefix parses, and nothing of a cut tag or transcription leaks
    // into the text as markup.
    for (size_t size = 0; size <= entry.size(); ++size) {
        // The bounds take in the empty text and the whole entry. The text is already decoded, so a
        // cut falls between code points and never splits a character.
        const FreeDictEntry parsed = ParseFreeDictEntry(entry.substr(0, size));
        for (const Sense& sense : parsed.senses) {
            for (const Item& item : sense.items) {
                // In this entry the stress mark stands only inside transcriptions and braces only
                // around cross-reference markup, so either one in an item means that markup got
                // through.
                EXPECT_EQ(item.text.find_first_of(U"{}ˈ"), std::u32string::npos) << size;
            }
        }
    }
}

// Each unclosed "[" or "<" was searched for its closing bracket to the end
// of the line: with these 500,000 of each that took minutes; the time must
// grow in step with the line.
TEST(FreeDictEntry, ParsesALineOfUnclosedBracketsInOnePass) {
    std::u32string line;
    // Makes 1.5 million characters without one closing bracket. No time limit is asserted, so a
    // slower scan shows only as a test that drags on.
    for (int i = 0; i < 500000; ++i) line += U"[x<";
    const FreeDictEntry parsed = ParseFreeDictEntry(U"many\n" + line + U"\n");
    ASSERT_EQ(parsed.senses.size(), 1u);
    ASSERT_EQ(parsed.senses[0].items.size(), 1u);
    // An opening bracket without its partner counts as plain text, so the line comes back
    // unchanged as a single item.
    EXPECT_EQ(parsed.senses[0].items[0].text, line);
}

TEST(FreeDictEntry, FoldsFormsLikeDictdKeys) {
    // The hyphen drops out and capitals become small; the next case also loses its spaces and full
    // stops.
    EXPECT_EQ(FoldForKey(U"Afro-Asian"), U"afroasian");
    EXPECT_EQ(FoldForKey(U"do sth. to take account of sth."), U"dosthtotakeaccountofsth");
    EXPECT_EQ(FoldForKey(U"…"), U"…");  // nothing to fold: stays whole
}

TEST(GrammarLabels, ShortenTheSourcesTags) {
    const struct {
        const char32_t* tag;
        const char32_t* label;
    } cases[] = {
        {U"fem", U"f"},
        {U"masc, fem", U"m/f"},
        {U"pl", U"pl"},
        {U"v, trans", U"vt."},
        {U"v, intr, v, trans", U"vi./vt."},
        {U"v, refl", U"vr."},
        {U"prep, prep", U"prep."},
        {U"pron, rel", U"pron."},
        {U"neut, sg, sg only", U"n/sg"},
        {U"", U""},
        {U"unknown", U""},
    };
    // A verb mark merges with the kind after it, repeats collapse and different labels join with a
    // slash: "v, intr, v, trans" gives "vi./vt.", "neut, sg, sg only" gives "n/sg". An unknown tag
    // gives an empty label.
    for (const auto& c : cases) EXPECT_EQ(TranslationGrammarLabel(c.tag), c.label) << U8(c.tag);
    // The same letter differs by source: "s" on a head line is a noun, WordNet's 's' below an
    // adjective.
    EXPECT_EQ(HeadwordPartOfSpeech(U"s"), U"n.");
    EXPECT_EQ(HeadwordPartOfSpeech(U"vi)"), U"vi.");
    EXPECT_EQ(WordNetPartOfSpeech('s'), U"adj.");
}

}  // namespace
}  // namespace lexivane::import
