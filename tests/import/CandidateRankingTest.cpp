// The ranking of every candidate translation on tiny dictionaries, one
// rule a fixture: sources that agree beat an alphabetical first, the share
// of a word's own entry into English breaks a tie, a pivot keeps the part
// of speech, the derived sources lead a direct text where they agree on a
// better word, fill a gap only where two of them agree or one may show
// alone, and a source's short note is kept.
#include <gtest/gtest.h>

#include <sstream>

#include "ImportPipeline.h"
#include "ImportTestSupport.h"

namespace lexivane::import {
namespace {

using support::TempFolder;

std::string Base(const std::pair<std::string, std::string>& files) {
    return files.first.substr(0, files.first.size() - std::string(".index").size());
}

class CandidateRankingTest : public ::testing::Test {
  protected:
    // WordNet's counts, so that the part of speech a headword is used as
    // most is known.
    void SetUp() override {
        for (const char* name : {"noun.exc", "verb.exc", "adj.exc", "adv.exc"}) {
            test::WriteFile(WordNet.File(name), "");
        }
        test::WriteFile(WordNet.File("cntlist.rev"),
                        "believe%2:31:00:: 1 90\nsoftly%4:02:00:: 1 9\nwant%2:37:00:: 1 80\n"
                        "want%1:26:00:: 2 5\nchair%1:06:00:: 1 40\nwolf%1:05:00:: 1 7\n"
                        "bank%1:14:00:: 1 30\n");
    }

    // Imports `direct` with `derived` and returns the list's lines after
    // its comment.
    std::string Import(const std::pair<std::string, std::string>& direct,
                       std::vector<DerivedSource> derived) {
        ImportJob job;
        job.first = direct.first;
        job.second = direct.second;
        job.out = Dir.File("out.txt");
        job.name = "test";
        job.wordnetCounts = WordNet.Path().string();
        job.derived = std::move(derived);
        std::ostringstream report;
        EXPECT_TRUE(RunImport(job, report));
        Report = report.str();
        const std::string list = test::ReadFile(job.out);
        return list.substr(list.find("changes.\n") + 9);
    }

    TempFolder Dir;
    TempFolder WordNet;
    std::string Report;
};

// The line of `headword` in `list`, without its end.
std::string Line(const std::string& list, const std::string& headword) {
    const size_t start = list.find(headword + "\t");
    if (start == std::string::npos || (start > 0 && list[start - 1] != '\n')) return "(none)";
    return list.substr(start, list.find('\n', start) - start);
}

// FreeDict's small dictionaries list a sense's words in alphabetical order:
// "bank" comes before "stoel". The word two sources lead to comes first.
TEST_F(CandidateRankingTest, TwoSourcesAgreeingBeatAnAlphabeticalFirst) {
    const auto direct =
        test::WriteDictd(Dir, "eng-nld", {{"chair", "chair /tʃ/\nbank, stoel\n\n"}});
    const auto inverse = test::WriteDictd(
        Dir, "nld-eng", {{"stoel", "stoel /s/\nchair\n\n"}, {"bank", "bank /b/\nbench, bank\n\n"}});
    const std::string list =
        Import(direct, {{DerivedKind::Inverse, Base(inverse), {}, "[from Dutch-English]"}});
    EXPECT_EQ(Line(list, "chair"), "chair\tstoel, bank");
}

// Where the sources tie, the word whose own entry into English means the
// headword and little else comes first: "admettre" is as often "admit".
TEST_F(CandidateRankingTest, BackTranslationPutsTheMainWordFirst) {
    const auto direct = test::WriteDictd(
        Dir, "eng-fra",
        {{"believe", "believe /b/\nadmettre, croire\n\n"}, {"trust", "trust /t/\ncroire\n\n"}});
    const auto inverse = test::WriteDictd(Dir, "fra-eng",
                                          {{"croire", "croire /k/\nbelieve\n\n"},
                                           {"admettre", "admettre /a/\n1. admit\n2. believe\n\n"}});
    const std::string list =
        Import(direct, {{DerivedKind::Inverse, Base(inverse), {}, "[from French-English]"}});
    EXPECT_EQ(Line(list, "believe"), "believe\tcroire, admettre");
}

// English-German writes an adverb and its adjective alike ("weich"), so a
// pivot through German would give the Italian adjective: it gives nothing.
// Two paths that agree fill a gap; one alone does not ("bank": "banca").
TEST_F(CandidateRankingTest, APivotKeepsThePartOfSpeechAndFillsOnlyWhereTwoAgree) {
    const auto direct = test::WriteDictd(Dir, "eng-ita", {{"house", "house /h/\ncasa\n\n"}});
    const auto inverse = test::WriteDictd(Dir, "ita-eng", {{"lupo", "lupo /l/ <n>\nwolf\n\n"}});
    const auto toGerman = test::WriteDictd(Dir, "eng-deu",
                                           {{"softly", "softly /s/\nweich <adv>\n\n"},
                                            {"wolf", "wolf /w/\nWolf <masc>\n\n"},
                                            {"bank", "bank /b/\nBank <fem>\n\n"}});
    const auto fromGerman = test::WriteDictd(Dir, "deu-ita",
                                             {{"weich", "weich /v/ <adj>\nmolle <adj>\n\n"},
                                              {"wolf", "Wolf /v/ <n, masc>\nlupo <masc>\n\n"},
                                              {"bank", "Bank /b/ <n, fem>\nbanca <fem>\n\n"}});
    EXPECT_EQ(
        Import(direct, {{DerivedKind::Inverse, Base(inverse), {}, "[from Italian-English]"},
                        {DerivedKind::Pivot, Base(toGerman), Base(fromGerman), "[via German]"}}),
        "house\tcasa\n"
        "wolf\tlupo [from Italian-English]\n");
}

// The direct dictionary has only the noun of a word used mostly as a verb;
// Apertium's lexicon and the dictionary into English agree on the verb,
// which comes first with its source's label.
TEST_F(CandidateRankingTest, AgreeingDerivedSourcesLeadWithABetterWord) {
    const auto direct =
        test::WriteDictd(Dir, "eng-spa", {{"want", "want /w/ <n>\nnecesidad <fem>\n\n"}});
    const auto inverse = test::WriteDictd(Dir, "spa-eng", {{"querer", "querer /k/ <v>\nwant\n\n"}});
    const std::string apertium = Dir.File("apertium-eng-spa.att");
    test::WriteFile(apertium, test::PrintedTransducer({{"want<vblex>", "querer<vblex>"},
                                                       {"want<n>", "necesidad<n><f>"}}));
    EXPECT_EQ(Import(direct, {{DerivedKind::Inverse, Base(inverse), {}, "[from Spanish-English]"},
                              {DerivedKind::Apertium, apertium, {}, "[from Apertium]"}}),
              "want\tquerer [from Spanish-English]; necesidad f\n");
}

// "believe" alone holds "wähnen" with the note "wrong" (to believe
// wrongly): the note stays as a label. The everyday "glauben" comes from
// "believe sth.", and German-English puts it first.
TEST_F(CandidateRankingTest, ASourcesNoteIsKeptAsALabel) {
    const auto direct = test::WriteDictd(
        Dir, "eng-deu",
        {{"believe", "believe /b/ <v>\nwähnen <v, trans>\n         Note: wrong\n\n"},
         {"believe sth.", "believe sth. /b/ <v>\nglauben <v, trans>\n\n"}});
    const auto inverse =
        test::WriteDictd(Dir, "deu-eng", {{"glauben", "glauben /g/ <v>\nbelieve sth.\n\n"}});
    const std::string list =
        Import(direct, {{DerivedKind::Inverse, Base(inverse), {}, "[from German-English]"}});
    EXPECT_EQ(Line(list, "believe"), "believe\tglauben vt.; wähnen vt. [wrong]");
}

}  // namespace
}  // namespace lexivane::import
