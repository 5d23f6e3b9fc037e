// Import, fit, report, write.
#include "ImportPipeline.h"

#include <filesystem>
#include <unordered_set>
#include <vector>

#include "ApertiumBilingual.h"
#include "FreeDictImport.h"
#include "GluedWords.h"
#include "ImportError.h"
#include "ImportReport.h"
#include "RecordBudget.h"
#include "SenseRanking.h"
#include "TranslationEvidence.h"
#include "Utf8.h"
#include "Utf8Path.h"
#include "WordListWriter.h"
#include "WordNetImport.h"
#include "mkdata/CompileError.h"

namespace lexivane::import {
namespace {

// A dictionary into English or into the target: only its translations,
// and its headwords as written, for they are looked up by their spelling.
std::vector<Headword> ReadDictdToTarget(const std::string& base) {
    const auto [index, dict] = DictdFiles(base);
    return ImportFreeDict(index, dict, true, HeadwordCase::AsWritten).headwords;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// How the report names a source: "inverted fra-eng", "through eng-deu and
// deu-fra".
std::string SourceName(const DerivedSource& source) {
    const auto name = [](const std::string& path) {
        const std::string file = FileName(path);
        return file.ends_with(".att") ? file.substr(0, file.size() - 4) : file;
    };
    switch (source.kind) {
        case DerivedKind::Inverse:
            return "inverted " + name(source.first);
        case DerivedKind::Apertium:
            return name(source.first);
        case DerivedKind::ReversedPivot:
            return "through " + name(source.first) + " and " + name(source.second) +
                   " read backwards";
        default:
            return "through " + name(source.first) + " and " + name(source.second);
    }
}

// The words and spaced phrases of a target-language source that the glued
// word repair knows.
void TeachWords(GluedWordRepair& repair, const std::vector<Headword>& headwords,
                bool headwordsAreTargetWords) {
    for (const Headword& headword : headwords) {
        if (headwordsAreTargetWords) {
            repair.AddPhrase(headword.text);
            if (headword.text.find(U' ') == std::u32string::npos) repair.AddWord(headword.text);
            continue;
        }
        for (const Sense& sense : headword.senses) {
            for (const Item& item : sense.items) repair.AddPhrase(item.text);
        }
    }
}

// Reads every derived source of `job` into evidence, ranks the direct
// texts by it and fills their gaps.
void AddDerived(const ImportJob& job, const PartOfSpeechOrder& partsOfSpeech,
                ImportResult& result) {
    TranslationEvidence evidence;
    std::vector<EvidencePath> paths;
    std::unordered_set<std::u32string> mayAdd;
    bool anyEnglishLexicon = false;
    GluedWordRepair repair;
    if (!job.words.empty()) repair.AddHunspellWords(job.words);
    const auto english = [&](const std::vector<Headword>& headwords) {
        anyEnglishLexicon = true;
        for (const Headword& headword : headwords) {
            if (!headword.senses.empty()) mayAdd.insert(headword.text);
        }
    };
    for (size_t p = 0; p < job.derived.size() && p < DirectPath; ++p) {
        const DerivedSource& source = job.derived[p];
        paths.push_back({SourceName(source), DecodeUtf8(source.label).value_or(U""),
                         RowOf(source.kind).showsAlone});
        switch (source.kind) {
            case DerivedKind::Inverse: {
                const std::vector<Headword> toEnglish = ReadDictdToTarget(source.first);
                AddInverted(evidence, toEnglish, p);
                TeachWords(repair, toEnglish, true);
                break;
            }
            case DerivedKind::Apertium: {
                const std::vector<Headword> lexicon = ReadApertiumBilingual(source.first);
                AddDirect(evidence, lexicon, p);
                english(lexicon);
                TeachWords(repair, lexicon, false);
                break;
            }
            case DerivedKind::Pivot:
            case DerivedKind::ReversedPivot: {
                const auto [index, dict] = DictdFiles(source.first);
                const std::vector<Headword> toPivot =
                    ImportFreeDict(index, dict, false, HeadwordCase::Listed, partsOfSpeech)
                        .headwords;
                const std::vector<Headword> other = ReadDictdToTarget(source.second);
                const bool reversed = source.kind == DerivedKind::ReversedPivot;
                AddThroughPivot(evidence, toPivot,
                                reversed ? ReversedPivot(other) : ForwardPivot(other), p);
                english(toPivot);
                TeachWords(repair, other, reversed);
                break;
            }
            case DerivedKind::ApertiumPivot: {
                const std::vector<Headword> toPivot = ReadApertiumBilingual(source.first);
                const std::vector<Headword> fromPivot = ReadApertiumBilingual(source.second);
                AddThroughPivot(evidence, toPivot, LexiconPivot(fromPivot), p);
                english(toPivot);
                break;
            }
        }
    }
    // Glued words first, so that the texts are compared repaired. The other
    // sources write many of the phrases spaced.
    if (!job.words.empty())
        RepairGluedWords(result.headwords, repair, result.stats.gluedWordsRepaired);
    // The direct dictionary is a path too: it makes a word's strongest
    // English word known where the derived sources are thin.
    AddDirect(evidence, result.headwords, DirectPath);
    const CandidateRanking ranking(evidence, std::move(paths), partsOfSpeech);
    ranking.RankDirectSenses(result.headwords, result.stats.firstAlternativesChanged);
    if (!anyEnglishLexicon) {
        for (const std::u32string& word : evidence.Headwords()) mayAdd.insert(word);
    }
    ranking.FillGaps(result.headwords, mayAdd, result.derived);
}

// The order of WordNet's tag counts in `folder`; none without one.
PartOfSpeechOrder ReadPartOfSpeechOrder(const std::string& folder) {
    if (folder.empty()) return {};
    try {
        return PartOfSpeechOrder(tools::ReadWordNetMorphology(folder).partOfSpeechCounts);
    } catch (const tools::FileError& error) {
        throw ImportError(error.what());
    }
}

ImportResult ReadSource(const ImportJob& job) {
    if (job.kind == SourceKind::WordNet) return ImportWordNet(job.first);
    const PartOfSpeechOrder partsOfSpeech = ReadPartOfSpeechOrder(job.wordnetCounts);
    ImportResult result =
        ImportFreeDict(job.first, job.second, false, HeadwordCase::Listed, partsOfSpeech);
    AddDerived(job, partsOfSpeech, result);
    return result;
}

std::vector<std::string> Comment(const ImportJob& job) {
    std::string sources =
        job.kind == SourceKind::FreeDict ? job.first + " and " + job.second : job.first;
    std::vector<const std::string*> bases;
    for (const DerivedSource& source : job.derived)
        bases.insert(bases.end(), {&source.first, &source.second});
    bases.push_back(&job.words);
    for (const std::string* base : bases) {
        if (!base->empty()) sources += ", " + *base;
    }
    return {"Generated by lexivane-import from " + sources + ".",
            "Do not edit: the build makes it again when the source changes."};
}

}  // namespace

std::pair<std::string, std::string> DictdFiles(const std::string& base) {
    const std::string compressed = base + ".dict.dz";
    const bool plain = !std::filesystem::exists(PathFromUtf8(compressed)) &&
                       std::filesystem::exists(PathFromUtf8(base + ".dict"));
    return {base + ".index", plain ? base + ".dict" : compressed};
}

bool RunImport(const ImportJob& job, std::ostream& report) {
    const ImportResult result = ReadSource(job);
    const FittedTexts fitted = FitTexts(result.headwords, job.maxLength, job.budget);
    PrintImportReport(report, job.name, result, fitted, job.budget);
    if (!fitted.fits) return false;
    std::vector<WordListLine> lines;
    for (size_t i = 0; i < result.headwords.size(); ++i) {
        if (fitted.texts[i].text.empty()) continue;
        lines.push_back({result.headwords[i].text, fitted.texts[i].text});
    }
    WriteWordListFile(job.out, std::move(lines), Comment(job));
    return true;
}

}  // namespace lexivane::import
