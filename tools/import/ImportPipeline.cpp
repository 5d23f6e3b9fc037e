// Import, fit, report, write.
#include "ImportPipeline.h"

#include <filesystem>
#include <unordered_set>
#include <vector>

#include "ApertiumBilingual.h"
#include "DerivedSources.h"
#include "FreeDictImport.h"
#include "GluedWords.h"
#include "ImportReport.h"
#include "RecordBudget.h"
#include "Utf8.h"
#include "Utf8Path.h"
#include "WordListWriter.h"
#include "WordNetImport.h"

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

// Fills the gaps through a pivot language: the words two paths agree on
// first, then the rest.
void FillThroughPivot(ImportResult& result, const std::string& name, const std::string& label,
                      const std::vector<Headword>& englishToPivot,
                      const std::vector<Headword>& pivotToTarget, const DerivedTexts& confirming,
                      const std::unordered_set<std::u32string>* mayAdd) {
    for (bool twoPathsOnly : {true, false}) {
        DerivedUse& use = result.derived.emplace_back();
        use.name = "through " + name + (twoPathsOnly ? ", two paths agreeing" : ", main senses");
        use.label = DecodeUtf8(label).value_or(U"");
        FillFromDerived(
            result.headwords,
            TranslateThroughPivot(englishToPivot, pivotToTarget, confirming, twoPathsOnly), mayAdd,
            use);
    }
}

// Fills the gaps of the direct source from the derived ones, in order of
// trust. A pivot may add only English headwords its first dictionary has;
// an inverted dictionary only those too when there is a pivot.
void AddDerived(const ImportJob& job, ImportResult& result) {
    std::vector<Headword> toEnglish, pivot;
    if (!job.inverse.empty()) toEnglish = ReadDictdToTarget(job.inverse).headwords;
    if (!job.pivot.empty()) pivot = ReadDictdToTarget(job.pivot).headwords;
    const DerivedTexts inverted = InvertDictionary(toEnglish);
    DerivedTexts apertium;
    if (!job.apertium.empty()) apertium = ReadApertiumBilingual(job.apertium, inverted);
    // Glued words first, so that the agreement is measured on the repaired
    // texts. The other sources write many of the phrases spaced.
    if (!job.words.empty()) {
        GluedWordRepair repair;
        repair.AddHunspellWords(job.words);
        for (const Headword& headword : toEnglish) repair.AddPhrase(headword.text);
        for (const Headword& headword : pivot) {
            for (const Sense& sense : headword.senses) {
                for (const Item& item : sense.items) repair.AddPhrase(item.text);
            }
        }
        for (const auto& [english, items] : apertium) {
            for (const Item& item : items) repair.AddPhrase(item.text);
        }
        RepairGluedWords(result.headwords, repair, result.stats.gluedWordsRepaired);
    }
    ImportResult via;
    std::unordered_set<std::u32string> english;
    if (!job.pivot.empty()) {
        const auto [index, dict] = DictdFiles(job.pivotVia);
        via = ImportFreeDict(index, dict);
        for (const Headword& headword : via.headwords) {
            if (!headword.senses.empty()) english.insert(headword.text);
        }
    }
    const std::unordered_set<std::u32string>* mayAdd = job.pivot.empty() ? nullptr : &english;
    if (!job.inverse.empty()) {
        DerivedUse& use = result.derived.emplace_back();
        use.name = "inverted " + FileName(job.inverse);
        use.label = DecodeUtf8(job.inverseLabel).value_or(U"");
        FillFromDerived(result.headwords, inverted, mayAdd, use);
    }
    if (!job.apertium.empty()) {
        DerivedUse& use = result.derived.emplace_back();
        const std::string name = FileName(job.apertium);
        use.name = name.substr(0, name.rfind('.'));
        use.label = DecodeUtf8(job.apertiumLabel).value_or(U"");
        // Its English side is a lexicon of English words: any may be added.
        FillFromDerived(result.headwords, apertium, nullptr, use);
    }
    if (!job.pivot.empty()) {
        FillThroughPivot(result, FileName(job.pivotVia) + " and " + FileName(job.pivot),
                         job.pivotLabel, via.headwords, pivot, inverted, mayAdd);
    }
    if (!job.apertiumPivot.empty()) {
        // Apertium's lexicons name English words only: any may be added.
        FillThroughPivot(
            result, FileName(job.apertiumPivotVia) + " and " + FileName(job.apertiumPivot),
            job.apertiumPivotLabel, AsHeadwords(ReadApertiumBilingual(job.apertiumPivotVia, {})),
            AsHeadwords(ReadApertiumBilingual(job.apertiumPivot, {})), inverted, nullptr);
    }
    if (!job.pivot.empty()) {
        // After measuring: the agreement is the direct order's.
        PromoteWitnessedSenses(result.headwords, PivotWitnesses(via.headwords, pivot),
                               result.stats.sensesPromoted);
    }
}

ImportResult ReadSource(const ImportJob& job) {
    if (job.kind == SourceKind::WordNet) return ImportWordNet(job.first);
    ImportResult result = ImportFreeDict(job.first, job.second);
    AddDerived(job, result);
    return result;
}

std::vector<std::string> Comment(const ImportJob& job) {
    std::string sources =
        job.kind == SourceKind::FreeDict ? job.first + " and " + job.second : job.first;
    for (const std::string* base : {&job.inverse, &job.apertium, &job.pivotVia, &job.pivot,
                                    &job.apertiumPivotVia, &job.apertiumPivot, &job.words}) {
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
