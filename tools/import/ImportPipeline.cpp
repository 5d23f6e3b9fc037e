// Import, fit, report, write.
#include "ImportPipeline.h"

#include <filesystem>
#include <unordered_set>
#include <vector>

#include "ApertiumBilingual.h"
#include "DerivedSources.h"
#include "FreeDictImport.h"
#include "GluedWords.h"
#include "ImportError.h"
#include "ImportReport.h"
#include "RecordBudget.h"
#include "Utf8.h"
#include "Utf8Path.h"
#include "WordListWriter.h"
#include "WordNetImport.h"
#include "mkdata/CompileError.h"

namespace lexivane::import {
namespace {

// A dictionary into English or into the target: only its translations,
// and its headwords as written, for they are looked up by their spelling.
ImportResult ReadDictdToTarget(const std::string& base) {
    const auto [index, dict] = DictdFiles(base);
    return ImportFreeDict(index, dict, true, HeadwordCase::AsWritten);
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An Apertium lexicon's entries as headwords of one sense each.
std::vector<Headword> AsHeadwords(const DerivedTexts& texts) {
    std::vector<Headword> headwords;
    for (const auto& [word, items] : texts)
        headwords.push_back({word, {{{}, items, 0}}, true, 1, {}});
    return headwords;
}

// A pivot's two dictionaries, read, and the English headwords it may add.
struct PivotTables {
    std::string name;
    std::string label;
    std::vector<Headword> englishToPivot;
    std::vector<Headword> pivotToTarget;
    bool addsAny = false;                        // any English headword, or
    std::unordered_set<std::u32string> english;  // only these
};

PivotTables NamedPivot(const PivotSource& source) {
    PivotTables tables;
    tables.name = FileName(source.via) + " and " + FileName(source.to);
    tables.label = source.label;
    return tables;
}

PivotTables ReadFreeDictPivot(const PivotSource& source, const PartOfSpeechOrder& partsOfSpeech) {
    PivotTables tables = NamedPivot(source);
    const auto [index, dict] = DictdFiles(source.via);
    tables.englishToPivot =
        ImportFreeDict(index, dict, false, HeadwordCase::Listed, partsOfSpeech).headwords;
    tables.pivotToTarget = ReadDictdToTarget(source.to).headwords;
    for (const Headword& headword : tables.englishToPivot) {
        if (!headword.senses.empty()) tables.english.insert(headword.text);
    }
    return tables;
}

// Apertium's lexicons name English words only: any may be added.
PivotTables ReadApertiumPivot(const PivotSource& source) {
    PivotTables tables = NamedPivot(source);
    tables.englishToPivot = AsHeadwords(ReadApertiumBilingual(source.via, {}));
    tables.pivotToTarget = AsHeadwords(ReadApertiumBilingual(source.to, {}));
    tables.addsAny = true;
    return tables;
}

// Fills the gaps through a pivot language: the words two paths agree on
// first, then the rest.
void FillThroughPivot(ImportResult& result, const PivotTables& pivot,
                      const DerivedTexts& confirming) {
    for (bool twoPathsOnly : {true, false}) {
        DerivedUse& use = result.derived.emplace_back();
        use.name =
            "through " + pivot.name + (twoPathsOnly ? ", two paths agreeing" : ", main senses");
        use.label = DecodeUtf8(pivot.label).value_or(U"");
        FillFromDerived(result.headwords,
                        TranslateThroughPivot(pivot.englishToPivot, pivot.pivotToTarget, confirming,
                                              twoPathsOnly),
                        pivot.addsAny ? nullptr : &pivot.english, use);
    }
}

// Fills the gaps of the direct source from the derived ones, in order of
// trust. A FreeDict pivot may add only English headwords its first
// dictionary has; an inverted dictionary only those that some FreeDict
// pivot's has, when there is one.
void AddDerived(const ImportJob& job, const PartOfSpeechOrder& partsOfSpeech,
                ImportResult& result) {
    std::vector<Headword> toEnglish;
    if (!job.inverse.empty()) toEnglish = ReadDictdToTarget(job.inverse).headwords;
    std::vector<PivotTables> pivots;
    for (const PivotSource& source : job.pivots) {
        pivots.push_back(ReadFreeDictPivot(source, partsOfSpeech));
    }
    std::unordered_set<std::u32string> anyEnglish;
    for (const PivotTables& pivot : pivots) {
        anyEnglish.insert(pivot.english.begin(), pivot.english.end());
    }
    const size_t freeDictPivots = pivots.size();
    for (const PivotSource& source : job.apertiumPivots) {
        pivots.push_back(ReadApertiumPivot(source));
    }
    const DerivedTexts inverted = InvertDictionary(toEnglish);
    DerivedTexts apertium;
    if (!job.apertium.empty()) apertium = ReadApertiumBilingual(job.apertium, inverted);
    // Glued words first, so that the agreement is measured on the repaired
    // texts. The other sources write many of the phrases spaced.
    if (!job.words.empty()) {
        GluedWordRepair repair;
        repair.AddHunspellWords(job.words);
        for (const Headword& headword : toEnglish) repair.AddPhrase(headword.text);
        for (size_t p = 0; p < freeDictPivots; ++p) {
            for (const Headword& headword : pivots[p].pivotToTarget) {
                for (const Sense& sense : headword.senses) {
                    for (const Item& item : sense.items) repair.AddPhrase(item.text);
                }
            }
        }
        for (const auto& [english, items] : apertium) {
            for (const Item& item : items) repair.AddPhrase(item.text);
        }
        RepairGluedWords(result.headwords, repair, result.stats.gluedWordsRepaired);
    }
    if (!job.inverse.empty()) {
        DerivedUse& use = result.derived.emplace_back();
        use.name = "inverted " + FileName(job.inverse);
        use.label = DecodeUtf8(job.inverseLabel).value_or(U"");
        FillFromDerived(result.headwords, inverted, freeDictPivots == 0 ? nullptr : &anyEnglish,
                        use);
    }
    if (!job.apertium.empty()) {
        DerivedUse& use = result.derived.emplace_back();
        const std::string name = FileName(job.apertium);
        use.name = name.substr(0, name.rfind('.'));
        use.label = DecodeUtf8(job.apertiumLabel).value_or(U"");
        // Its English side is a lexicon of English words: any may be added.
        FillFromDerived(result.headwords, apertium, nullptr, use);
    }
    for (const PivotTables& pivot : pivots) FillThroughPivot(result, pivot, inverted);
    // After measuring: the agreement is the direct order's. The FreeDict
    // pivots only, each where the ones before reach no sense: Apertium's
    // lexicons have no main sense to show.
    std::vector<DerivedTexts> witnesses;
    for (size_t p = 0; p < freeDictPivots; ++p) {
        witnesses.push_back(PivotWitnesses(pivots[p].englishToPivot, pivots[p].pivotToTarget));
    }
    PromoteWitnessedSenses(result.headwords, witnesses, result.stats.sensesPromoted);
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
    std::vector<const std::string*> bases = {&job.inverse, &job.apertium};
    for (const auto* pivots : {&job.pivots, &job.apertiumPivots}) {
        for (const PivotSource& pivot : *pivots) bases.insert(bases.end(), {&pivot.via, &pivot.to});
    }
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
