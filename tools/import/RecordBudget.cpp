// Estimating record sizes and searching the largest cap that fits.
#include "RecordBudget.h"

#include <unordered_set>

namespace lexivane::import {
namespace {

// The text of a headword: its senses, then its source's label when it has
// one; the label always stays, the senses make room for it.
ComposedText Compose(const Headword& headword, size_t maxLength) {
    const std::u32string& label = headword.sourceLabel;
    if (label.empty()) return ComposeTranslation(headword.senses, maxLength);
    ComposedText text = ComposeTranslation(
        headword.senses, maxLength > label.size() + 1 ? maxLength - label.size() - 1 : 1);
    if (!text.text.empty()) {
        text.text += U' ';
        text.text += label;
    }
    return text;
}

struct Estimate {
    size_t bytes = 0;
    size_t shortened = 0;
};

// Composes the texts longer than `cap` again and sums the distinct records.
Estimate EstimateAt(const std::vector<Headword>& headwords, const std::vector<ComposedText>& full,
                    size_t cap, std::vector<ComposedText>* texts) {
    Estimate estimate;
    std::unordered_set<std::u32string> distinct;
    for (size_t i = 0; i < headwords.size(); ++i) {
        ComposedText text = full[i];
        if (text.text.size() > cap) {
            text = Compose(headwords[i], cap);
            ++estimate.shortened;
        }
        if (!text.text.empty() && distinct.insert(text.text).second) {
            estimate.bytes += EstimatedRecordBytes(text.text);
        }
        if (texts) (*texts)[i] = std::move(text);
    }
    return estimate;
}

}  // namespace

size_t EstimatedRecordBytes(std::u32string_view text) {
    size_t codes = text.size();
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if ((text[i] == U',' || text[i] == U';') && text[i + 1] == U' ') --codes;
    }
    return 1 + 1 + 2 * ((codes + 1) / 2);
}

FittedTexts FitTexts(const std::vector<Headword>& headwords, size_t maxLength, size_t budget,
                     size_t minimumCap) {
    FittedTexts fitted;
    fitted.cap = maxLength;
    std::vector<ComposedText> full(headwords.size());
    for (size_t i = 0; i < headwords.size(); ++i) {
        full[i] = Compose(headwords[i], maxLength);
    }
    fitted.texts = full;
    Estimate estimate = EstimateAt(headwords, full, maxLength, nullptr);
    if (estimate.bytes > budget) {
        // The largest cap that fits: the estimate only grows with the cap.
        size_t low = minimumCap, high = maxLength;
        while (low < high) {
            const size_t middle = (low + high + 1) / 2;
            if (EstimateAt(headwords, full, middle, nullptr).bytes <= budget) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        fitted.cap = low;
        estimate = EstimateAt(headwords, full, low, &fitted.texts);
        fitted.fits = estimate.bytes <= budget;
    }
    fitted.estimatedBytes = estimate.bytes;
    fitted.shortenedForBudget = estimate.shortened;
    return fitted;
}

}  // namespace lexivane::import
