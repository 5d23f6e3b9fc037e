// Merging, cleaning and de-duplicating the headwords of a source.
#include "HeadwordSet.h"

#include <algorithm>

#include "Format.h"
#include "Typography.h"
#include "Utf8.h"
#include "mkdata/CodePointName.h"
#include "mkdata/Headword.h"

namespace lexivane::import {
namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r'; }

std::u32string CollapseSpaces(std::u32string_view text) {
    std::u32string out;
    for (char32_t c : text) {
        if (IsSpace(c) || c < 0x20) {
            if (!out.empty() && out.back() != U' ') out.push_back(U' ');
        } else {
            out.push_back(c);
        }
    }
    if (!out.empty() && out.back() == U' ') out.pop_back();
    return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Every "," and ";" is followed by a space in the data. A comma between
// digits is a number's: before exactly three digits it groups thousands
// ("6,000") and goes, otherwise it is a decimal comma and becomes a point.
// No space before them, none at the end. Returns how many it changed.
size_t FixSeparators(std::u32string& text) {
    if (text.find_first_of(U",;") == std::u32string::npos) return 0;
    size_t fixed = 0;
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c != U',' && c != U';') {
            out.push_back(c);
            continue;
        }
        while (!out.empty() && out.back() == U' ') out.pop_back();
        const char32_t next = i + 1 < text.size() ? text[i + 1] : U' ';
        if (next == U' ') {
            out.push_back(c);
        } else if (c == U',' && !out.empty() && IsDigit(out.back()) && IsDigit(next)) {
            size_t digits = 0;
            while (i + 1 + digits < text.size() && IsDigit(text[i + 1 + digits])) ++digits;
            if (digits != 3) out.push_back(U'.');
            ++fixed;
        } else {
            out.push_back(c);
            out.push_back(U' ');
            ++fixed;
        }
    }
    while (!out.empty() && (out.back() == U' ' || out.back() == U',' || out.back() == U';')) {
        out.pop_back();
    }
    text = std::move(out);
    return fixed;
}

}  // namespace

CleanHeadword CleanHeadwordText(std::u32string_view form) {
    CleanHeadword clean;
    std::u32string text(form);
    const size_t changed =
        RepairMojibake(text) + AsciiTypography(text) + SpellOutLetters(text, IsHeadwordCharacter);
    clean.text = CollapseSpaces(text);
    clean.normalized = changed > 0;
    if (clean.text.empty()) {
        clean.error = "empty headword";
    } else if (clean.text.size() > MaxHeadwordLength) {
        clean.error = "longer than " + std::to_string(MaxHeadwordLength) + " characters";
    } else if (clean.text[0] == U'#') {
        clean.error = "begins with \"#\", which a word list takes for a comment";
    } else {
        for (char32_t c : clean.text) {
            if (!IsHeadwordCharacter(c)) {
                clean.error = "character " + tools::CodePointName(c) + " outside Windows-1252";
                break;
            }
        }
    }
    return clean;
}

std::u32string ListedForm(std::u32string headword) {
    return tools::ListedInLowerCase(headword) ? LowerCase(std::move(headword)) : headword;
}

bool CleanTranslationText(std::u32string& text, ImportStats& stats) {
    const std::u32string before = text;
    if (RepairMojibake(text) + AsciiTypography(text) + SpellOutLigatures(text) +
            SpellOutLetters(text, IsTranslationCharacter) >
        0) {
        stats.textNormalized.Add(EncodeUtf8(before));
    }
    text = CollapseSpaces(text);
    if (FixSeparators(text) > 0) stats.separatorsFixed.Add(EncodeUtf8(before));
    bool representable = true;
    for (char32_t c : text) {
        if (!IsTranslationCharacter(c)) {
            ++stats.unrepresentableChars[c];
            representable = false;
        }
    }
    if (!representable) stats.unrepresentableItems.Add(EncodeUtf8(before));
    return representable;
}

void Tally::Add(const std::string& example, size_t times) {
    count += times;
    if (examples.size() < 3) examples.push_back(example);
}

void HeadwordSet::Add(std::u32string form, const std::vector<Sense>& senses, bool translated) {
    // Headwords kept as written are the target language's words of a
    // dictionary into English: they become texts, whose ligatures are spelt
    // out ("vergelĳken"), not headwords to be set aside for them.
    std::u32string spelt = form;
    const bool ligatures = Case == HeadwordCase::AsWritten && SpellOutLigatures(spelt) > 0;
    CleanHeadword clean = CleanHeadwordText(spelt);
    if (!clean.error.empty()) {
        if (Rejections.emplace(form, Result.rejected.size()).second) {
            Result.rejected.push_back({std::move(form), clean.error});
        }
        return;
    }
    if (clean.normalized || ligatures) Stats.headwordsNormalized.Add(EncodeUtf8(form));
    const std::u32string spelling = clean.text;
    if (Case == HeadwordCase::Listed) clean.text = ListedForm(std::move(clean.text));
    const bool lowered = clean.text != spelling;

    auto [position, inserted] = Positions.emplace(clean.text, Result.headwords.size());
    if (inserted) {
        Result.headwords.push_back({clean.text, {}, false, 0, {}});
    } else {
        ++Stats.mergedForms;
    }
    const size_t index = position->second;
    NoteSpelling(index, inserted, spelling, lowered);
    Headword& headword = Result.headwords[index];
    for (const Sense& source : senses) translated = translated || !source.items.empty();
    headword.translatedInSource = headword.translatedInSource || translated;
    for (const Sense& source : senses) {
        headword.sourceSenses += source.items.empty() ? 0 : 1;
        Sense sense;
        sense.partOfSpeech = source.partOfSpeech;
        sense.rank = source.rank;
        sense.note = source.note;
        headword.senses.push_back(std::move(sense));
        for (const Item& item : source.items) AddItem(index, item);
        if (headword.senses.back().items.empty()) headword.senses.pop_back();
    }
}

// Counts the spellings written in lower case, and the headwords that two
// spellings made ("March" and "march").
void HeadwordSet::NoteSpelling(size_t headword, bool inserted, const std::u32string& spelling,
                               bool lowered) {
    if (lowered) Stats.headwordsLowered.Add(EncodeUtf8(spelling));
    if (inserted) {
        if (lowered) LoweredSpellings.emplace(headword, spelling);
        return;
    }
    const auto first = LoweredSpellings.find(headword);
    const bool another = first == LoweredSpellings.end() ? lowered : first->second != spelling;
    if (another && Joined.insert(headword).second) ++Stats.spellingsJoined;
}

// A headword has a few dozen alternatives at most, and a scan is cheaper
// than a set per headword; but a hostile entry can have tens of thousands,
// so past a few dozen the headword's texts go into a set.
bool HeadwordSet::TakeItemText(size_t headword, const std::u32string& text) {
    constexpr size_t MaxScanned = 64;
    if (auto many = ManyItems.find(headword); many != ManyItems.end()) {
        return many->second.insert(text).second;
    }
    size_t count = 0;
    for (const Sense& sense : Result.headwords[headword].senses) {
        for (const Item& seen : sense.items) {
            if (seen.text == text) return false;
            ++count;
        }
    }
    if (count >= MaxScanned) {
        std::unordered_set<std::u32string>& texts = ManyItems[headword];
        for (const Sense& sense : Result.headwords[headword].senses) {
            for (const Item& seen : sense.items) texts.insert(seen.text);
        }
        texts.insert(text);
    }
    return true;
}

bool HeadwordSet::AddItem(size_t headword, Item item) {
    if (!CleanTranslationText(item.text, Stats) || item.text.empty()) return false;
    // A label that cannot be carried is only a label: leave it out.
    for (std::u32string* label : {&item.grammar, &item.labelsBefore, &item.labelsAfter}) {
        ImportStats ignored;
        if (!CleanTranslationText(*label, ignored)) label->clear();
    }
    if (!TakeItemText(headword, item.text)) {
        ++Stats.duplicateItems;
        return MoveFromLowerSense(headword, item);
    }
    Result.headwords[headword].senses.back().items.push_back(std::move(item));
    return true;
}

// Senses are put in rank order only once the headword is whole, so a word
// met first in a sense that ranks below the one being added moves to it:
// the main sense keeps its words. Past a few dozen alternatives a headword
// keeps the first place met, so that merging stays linear.
bool HeadwordSet::MoveFromLowerSense(size_t headword, Item& item) {
    if (ManyItems.count(headword)) return false;
    std::vector<Sense>& senses = Result.headwords[headword].senses;
    const int rank = senses.back().rank;
    for (size_t s = 0; s + 1 < senses.size(); ++s) {
        std::vector<Item>& items = senses[s].items;
        const auto seen = std::find_if(items.begin(), items.end(),
                                       [&](const Item& other) { return other.text == item.text; });
        if (seen == items.end()) continue;
        if (senses[s].rank <= rank) return false;
        items.erase(seen);
        if (items.empty()) senses.erase(senses.begin() + static_cast<std::ptrdiff_t>(s));
        senses.back().items.push_back(std::move(item));
        return true;
    }
    return false;
}

ImportResult HeadwordSet::Finish() {
    for (const Headword& headword : Result.headwords) {
        if (headword.senses.empty() && !headword.translatedInSource) {
            Stats.withoutTranslation.Add(EncodeUtf8(headword.text));
        }
    }
    ImportResult result = std::move(Result);
    result.stats = Stats;
    Result = {};
    Positions.clear();
    Rejections.clear();
    ManyItems.clear();
    LoweredSpellings.clear();
    Joined.clear();
    return result;
}

}  // namespace lexivane::import
