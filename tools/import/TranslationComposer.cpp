// Rendering senses and fitting them into a length.
#include "TranslationComposer.h"

#include <algorithm>
#include <set>

namespace lexivane::import {
namespace {

void AppendWithSpace(std::u32string& text, const std::u32string& part) {
    if (part.empty()) return;
    if (!text.empty()) text += U' ';
    text += part;
}

std::u32string RenderItem(const Item& item, LabelDetail detail) {
    std::u32string text;
    if (detail == LabelDetail::All) AppendWithSpace(text, item.labelsBefore);
    AppendWithSpace(text, item.text);
    if (detail != LabelDetail::None) AppendWithSpace(text, item.grammar);
    if (detail == LabelDetail::All) AppendWithSpace(text, item.labelsAfter);
    return text;
}

// Rendering fewer items gives a beginning of the full text, so the
// renderer can note where each one ends (`ends`, when given): a shorter
// rendering is then a cut of the full one, not a rendering again.
std::u32string RenderSense(const Sense& sense, const std::u32string& partOfSpeech,
                           LabelDetail detail, std::vector<size_t>* ends = nullptr) {
    std::u32string text = partOfSpeech;
    for (size_t i = 0; i < sense.items.size(); ++i) {
        if (i > 0) {
            text += U", ";
            text += RenderItem(sense.items[i], detail);
        } else {
            AppendWithSpace(text, RenderItem(sense.items[i], detail));
        }
        if (ends) ends->push_back(text.size());
    }
    if (detail == LabelDetail::All && !sense.note.empty()) text += U" [" + sense.note + U"]";
    // Where a sense comes from stays at every detail, as a whole text's does.
    if (!sense.sourceLabel.empty()) text += U" " + sense.sourceLabel;
    return text;
}

// Renders the senses at `shown` (in ascending order); a part of speech is
// shown where it changes.
std::u32string Render(const std::vector<Sense>& senses, LabelDetail detail,
                      const std::vector<size_t>& shown) {
    std::u32string text;
    std::u32string shownPartOfSpeech;
    for (size_t i : shown) {
        const Sense& sense = senses[i];
        std::u32string partOfSpeech;
        if (!sense.partOfSpeech.empty() && sense.partOfSpeech != shownPartOfSpeech) {
            partOfSpeech = sense.partOfSpeech;
            shownPartOfSpeech = sense.partOfSpeech;
        }
        if (!text.empty()) text += U"; ";
        text += RenderSense(sense, partOfSpeech, detail);
    }
    return text;
}

std::vector<size_t> FirstSenses(size_t count) {
    std::vector<size_t> shown(count);
    for (size_t i = 0; i < count; ++i) shown[i] = i;
    return shown;
}

// The part of speech each sense belongs to, numbered from 0: a part runs
// from a sense that names one to the next sense that names another.
std::vector<size_t> PartsOfSpeech(const std::vector<Sense>& senses) {
    std::vector<size_t> parts;
    size_t part = 0;
    std::u32string current;
    for (const Sense& sense : senses) {
        if (!parts.empty() && !sense.partOfSpeech.empty() && sense.partOfSpeech != current) ++part;
        if (!sense.partOfSpeech.empty()) current = sense.partOfSpeech;
        parts.push_back(part);
    }
    return parts;
}

// How many parts of speech have none of their senses at `shown`.
size_t PartsOfSpeechLeftOut(const std::vector<Sense>& senses, const std::vector<size_t>& shown) {
    const std::vector<size_t> parts = PartsOfSpeech(senses);
    std::set<size_t> all(parts.begin(), parts.end()), kept;
    for (size_t i : shown) kept.insert(parts[i]);
    return all.size() - kept.size();
}

// The order in which senses keep their place when room runs short: the
// first sense of every part of speech, then the second of each, and so on,
// so that a long run of senses of one part does not crowd out the others.
std::vector<size_t> KeepingOrder(const std::vector<Sense>& senses) {
    const std::vector<size_t> parts = PartsOfSpeech(senses);
    std::vector<size_t> round(senses.size());
    for (size_t i = 1; i < senses.size(); ++i) {
        round[i] = parts[i] == parts[i - 1] ? round[i - 1] + 1 : 0;
    }
    std::vector<size_t> order = FirstSenses(senses.size());
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return round[a] < round[b]; });
    return order;
}

// The senses that keep their place when the first `count` of `order` do,
// in their own order.
std::vector<size_t> Kept(const std::vector<size_t>& order, size_t count) {
    std::vector<bool> keep(order.size());
    for (size_t k = 0; k < count; ++k) keep[order[k]] = true;
    std::vector<size_t> shown;
    for (size_t i = 0; i < keep.size(); ++i) {
        if (keep[i]) shown.push_back(i);
    }
    return shown;
}

// The most of `order` that keep their place within `maxLength`, 1 up to
// one less than all; 0 when not even one fits. A sense more never makes
// the text shorter (a part of speech it brings is one a later sense no
// longer shows), so halving finds it: rendering once per sense dropped
// took time with the square of their number.
size_t MostSensesThatFit(const std::vector<Sense>& senses, const std::vector<size_t>& order,
                         size_t maxLength) {
    size_t fits = 0;
    for (size_t low = 1, high = senses.size() - 1; low <= high;) {
        const size_t middle = low + (high - low) / 2;
        if (Render(senses, LabelDetail::None, Kept(order, middle)).size() <= maxLength) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fits;
}

// Cuts one overlong text after its last whole word that leaves room for
// "...". A first word longer than that is cut inside, as the only way to
// keep any translation.
std::u32string CutAtWord(const std::u32string& text, size_t maxLength) {
    const std::u32string ellipsis = U"...";
    if (maxLength <= ellipsis.size()) return {};
    const size_t room = maxLength - ellipsis.size();
    size_t end = room;
    while (end > 0 && text[end] != U' ') --end;
    while (end > 0 && (text[end - 1] == U' ' || text[end - 1] == U',' || text[end - 1] == U';')) {
        --end;
    }
    return text.substr(0, end == 0 ? room : end) + ellipsis;
}

}  // namespace

std::u32string RenderSenses(const std::vector<Sense>& senses, LabelDetail detail) {
    return Render(senses, detail, FirstSenses(senses.size()));
}

ComposedText ComposeTranslation(const std::vector<Sense>& senses, size_t maxLength) {
    ComposedText composed;
    std::u32string previous;
    for (LabelDetail detail : {LabelDetail::All, LabelDetail::Grammar, LabelDetail::None}) {
        composed.text = Render(senses, detail, FirstSenses(senses.size()));
        // A text without labels of a kind has lost nothing by leaving them out.
        if (detail == LabelDetail::All || composed.text != previous) composed.detail = detail;
        if (composed.text.size() <= maxLength) return composed;
        previous = composed.text;
    }
    // Whole senses, the last to keep their place first; those left are shown
    // in their own order.
    const std::vector<size_t> order = KeepingOrder(senses);
    if (const size_t count = MostSensesThatFit(senses, order, maxLength)) {
        const std::vector<size_t> shown = Kept(order, count);
        composed.text = Render(senses, LabelDetail::None, shown);
        composed.sensesDropped = senses.size() - count;
        composed.partsOfSpeechDropped = PartsOfSpeechLeftOut(senses, shown);
        return composed;
    }
    // The first sense alone is too long: its alternatives from the end,
    // then its words.
    composed.sensesDropped = senses.size() - 1;
    composed.partsOfSpeechDropped = PartsOfSpeechLeftOut(senses, {0});
    composed.cutInsideSense = true;
    const Sense& first = senses.front();
    std::vector<size_t> ends;
    const std::u32string whole = RenderSense(first, first.partOfSpeech, LabelDetail::None, &ends);
    for (size_t count = ends.size(); count-- > 1;) {
        if (ends[count - 1] <= maxLength) {
            composed.text = whole.substr(0, ends[count - 1]);
            return composed;
        }
    }
    composed.text = CutAtWord(ends.empty() ? whole : whole.substr(0, ends.front()), maxLength);
    return composed;
}

}  // namespace lexivane::import
