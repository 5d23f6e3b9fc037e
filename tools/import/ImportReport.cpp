// Formatting the importer's report.
#include "ImportReport.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Utf8.h"
#include "mkdata/CodePointName.h"

namespace lexivane::import {
namespace {

// Writes the outcome of an import as plain text lines to a stream and alters nothing it is given.
// The main function goes from the source's figures through headwords and texts to the record
// budget, handing each tally to a helper that prints its count and quoted examples. Two tallies
// are built here by looking at headwords and fitted texts together, so fitted.texts[i] must belong
// to result.headwords[i]. RunImport calls this before it tests whether the texts fit, so an import
// that writes no list still gets its report.
void Line(std::ostream& out, const std::string& what, const Tally& tally) {
    out << "  " << what << ": " << tally.count;
    for (size_t i = 0; i < tally.examples.size(); ++i) {
        out << (i == 0 ? "  e.g. " : ", ") << '"' << tally.examples[i] << '"';
    }
    out << '\n';
}

}  // namespace

void PrintImportReport(std::ostream& out, const std::string& name, const ImportResult& result,
                       const FittedTexts& fitted, size_t budget) {
    const ImportStats& stats = result.stats;
    size_t written = 0;
    // An empty text is not counted: by the same test RunImport leaves its headword out of the word
    // list.
    for (const auto& text : fitted.texts) written += text.text.empty() ? 0 : 1;
    out << name << ": " << stats.sourceEntries << " source entries from " << stats.indexLines
        << " index lines\n";
    out << "  headwords written: " << written << " (from " << stats.forms << " forms, "
        << stats.mergedForms << " merged into a headword seen before)\n";
    Line(out, "inflected forms and abbreviations taken as headwords", stats.variantForms);
    Line(out, "head forms named by no index key, taken as written", stats.headsNotInIndex);
    Line(out, "index keys matching no form of their entry", stats.keysWithoutForm);
    Line(out, "headwords with typographic characters made ASCII or letters spelt out",
         stats.headwordsNormalized);
    Line(out,
         "forms written in lower case for a capital in their first three characters "
         "(" +
             std::to_string(stats.spellingsJoined) + " headwords joined from two spellings)",
         stats.headwordsLowered);

    out << "  headwords that cannot be stored: " << result.rejected.size() << '\n';
    // At most five rejected headwords are shown with their reasons; the count above covers them
    // all.
    for (size_t i = 0; i < result.rejected.size() && i < 5; ++i) {
        out << "    \"" << EncodeUtf8(result.rejected[i].text)
            << "\": " << result.rejected[i].reason << '\n';
    }
    Line(out, "headwords with nothing to translate (left out)", stats.withoutTranslation);
    Tally translationLost;
    for (size_t i = 0; i < fitted.texts.size(); ++i) {
        // The flag is set even for a translation that was not kept, which tells a text lost on the
        // way from one the source never had.
        if (result.headwords[i].translatedInSource && fitted.texts[i].text.empty()) {
            translationLost.Add(EncodeUtf8(result.headwords[i].text));
        }
    }
    Line(out, "headwords whose source has a translation but whose text is empty", translationLost);
    Line(out, "bare verbs given the senses of their \"X sth.\", \"X sb.\" forms",
         stats.verbFormsMerged);
    Line(out, "alternatives whose glued words were taken apart", stats.gluedWordsRepaired);
    Line(out, "headwords whose first alternative the ranking changed",
         stats.firstAlternativesChanged);
    for (const DerivedUse& use : result.derived) {
        // snprintf cuts whatever exceeds this buffer, so a longer wording below needs a larger
        // one.
        char agreement[128];
        // With no shared headword the share prints as 0.0, which avoids dividing by zero.
        // Multiplying by 100.0 first makes the division a floating-point one: 6 agreeing of 8
        // shared gives 75.0 %.
        std::snprintf(agreement, sizeof agreement,
                      "%zu headwords, %zu with a direct text: leads to its first alternative "
                      "in %.1f %%",
                      use.candidates, use.shared,
                      use.shared == 0 ? 0.0 : 100.0 * use.firstAgrees / use.shared);
        out << "  derived " << use.name << " \"" << EncodeUtf8(use.label) << "\": " << agreement
            << '\n';
        Line(out, "  headwords it gave a text (alone or first of several)", use.filled);
    }
    out << "  repeated alternatives left out: " << stats.duplicateItems << '\n';
    Line(out, "texts with typographic characters, ligatures, letters or mojibake mended",
         stats.textNormalized);
    Line(out, "texts with a space added after \",\" or \";\" (or a decimal comma made \".\")",
         stats.separatorsFixed);
    Line(out, "alternatives left out for characters beyond Latin-1", stats.unrepresentableItems);
    if (!stats.unrepresentableChars.empty()) {
        std::vector<std::pair<size_t, char32_t>> chars;
        for (const auto& [c, count] : stats.unrepresentableChars) chars.emplace_back(count, c);
        // The count stands first in each pair, so sorting through reverse iterators puts the most
        // frequent character first; equal counts go by the higher code point. Only the first
        // twelve are printed.
        std::sort(chars.rbegin(), chars.rend());
        out << "    characters:";
        for (size_t i = 0; i < chars.size() && i < 12; ++i) {
            out << ' ' << tools::CodePointName(chars[i].second) << " x" << chars[i].first;
        }
        out << '\n';
    }

    size_t labelsDropped = 0, sensesCut = 0, cutInside = 0;
    Tally partsOfSpeechLost;
    for (size_t i = 0; i < fitted.texts.size(); ++i) {
        const ComposedText& text = fitted.texts[i];
        // The three counts are independent: a text that lost both labels and senses adds one to
        // each, so their sum can exceed the number of texts.
        labelsDropped += text.detail != LabelDetail::All ? 1 : 0;
        sensesCut += text.sensesDropped > 0 ? 1 : 0;
        cutInside += text.cutInsideSense ? 1 : 0;
        if (text.partsOfSpeechDropped > 0) {
            partsOfSpeechLost.Add(EncodeUtf8(result.headwords[i].text));
        }
    }
    out << "  texts shortened to fit: " << labelsDropped << " lost labels, " << sensesCut
        << " lost senses, " << cutInside << " were cut inside their first sense\n";
    Line(out, "texts showing fewer parts of speech than their source", partsOfSpeechLost);
    out << "  longest text allowed: " << fitted.cap << " characters";
    if (fitted.shortenedForBudget > 0) {
        out << " (" << fitted.shortenedForBudget << " texts shortened to fit the record budget)";
    }
    out << '\n';
    out << "  estimated record bytes: " << fitted.estimatedBytes;
    // SIZE_MAX stands for no limit, so no budget is named then.
    if (budget != SIZE_MAX) out << " of a budget of " << budget;
    out << (fitted.fits ? "" : "  -- DOES NOT FIT") << '\n';
}

}  // namespace lexivane::import
