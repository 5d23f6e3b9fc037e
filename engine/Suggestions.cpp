// The Suggester of Suggestions.h: the three sources asked in turn, each
// headword offered once, and the suggestion files read again when the
// definitions file changes.
#include "Suggestions.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "AsciiCase.h"
#include "CloseSpellings.h"
#include "Errors.h"
#include "LetterFold.h"
#include "SuggestionFormat.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;

// Close spellings asked for: more keys than places, since a key may offer
// only headwords already offered.
constexpr size_t CloseKeysWanted = 2 * MaxSuggestions;

// The sizes are compared first because this form of std::equal takes no end for `b` and would read
// past a shorter one.
bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

// Gathers the offers of the sources in turn, each headword once.
class Offers {
  public:
    // Holds references and a view, so the translator, the keys and the typed text must outlive it,
    // and the Suggester's keys must not be reopened while it is in use.
    Offers(TTranslator& translator, SuggestionKeys& keys, std::u16string_view typed)
        : Translator(translator), Keys(keys), Typed(typed) {}

    bool Full() const { return Taken.size() >= MaxSuggestions; }

    // Takes a key's headwords in the order the keys file gives them and fetches each one's
    // translation from the translator; a headword without one takes up no place.
    void OfferKey(const KeyCursor& cursor, SuggestionSource source) {
        for (KeyHeadword& headword : Keys.Headwords(cursor)) {
            if (Full()) return;
            // The typed word is left out whatever its case, but earlier offers are compared
            // exactly, so two headwords that differ only in case can both be offered.
            if (SameIgnoringCase(headword.headword, Typed) || Offered(headword.headword)) continue;
            std::u16string text;
            try {
                text =
                    Translator.EntryTranslation(headword.bucket, headword.entry, headword.headword);
            } catch (const RangeError&) {
                // Either an offset in the data is out of range, or the definitions file was found
                // cut short. In the second case the translator has closed it, and the remaining
                // headwords come back with empty text.
                continue;
            } catch (const OverflowError&) {
                continue;
            }
            // The headword is moved away only here, after EntryTranslation and the comparisons
            // have read it.
            if (!text.empty())
                Taken.push_back({std::move(headword.headword), std::move(text), source});
        }
    }

    std::vector<Suggestion> Take() { return std::move(Taken); }

  private:
    bool Offered(std::u16string_view headword) const {
        return std::any_of(Taken.begin(), Taken.end(),
                           [&](const Suggestion& s) { return s.headword == headword; });
    }

    TTranslator& Translator;
    SuggestionKeys& Keys;
    std::u16string_view Typed;
    std::vector<Suggestion> Taken;
};

}  // namespace

// The pointer leads into the Keys member and holds until a later Refresh replaces it. Keys that
// cannot match are turned away before any file is touched.
SuggestionKeys* Suggester::KeysFor(TTranslator& translator, const std::string& key) {
    if (key.empty() || key.size() > MaxKeyLength || translator.DefinitionFile().empty()) {
        return nullptr;
    }
    Refresh(translator.DefinitionFile());
    return Keys ? &*Keys : nullptr;
}

std::optional<Suggestion> Suggester::BaseFormOf(TTranslator& translator,
                                                std::u16string_view typed) {
    const std::string key = FoldedLetters(typed);
    // Called for its effect as well: it brings Keys and Forms up to date, so neither may be used
    // before it.
    if (!KeysFor(translator, key)) return std::nullopt;
    for (const std::string& form : Forms.Of(key)) {
        const auto base = Keys->Find(form);
        if (!base) continue;
        // A new collection for each form: if all headwords of one form are rejected, the next form
        // is tried, and the first offer of the first successful form is the answer.
        Offers offers(translator, *Keys, typed);
        offers.OfferKey(*base, SuggestionSource::BaseForm);
        std::vector<Suggestion> taken = offers.Take();
        if (!taken.empty()) return std::move(taken.front());
    }
    return std::nullopt;
}

std::vector<Suggestion> Suggester::Suggest(TTranslator& translator, std::u16string_view typed) {
    const std::string key = FoldedLetters(typed);
    if (!KeysFor(translator, key)) return {};

    // One collection serves all three sources, so the limit and the check for repeats span them.
    Offers offers(translator, *Keys, typed);
    if (const auto same = Keys->Find(key)) offers.OfferKey(*same, SuggestionSource::SameLetters);
    for (const std::string& form : Forms.Of(key)) {
        // OfferKey reads a key's records before it looks at the limit, so stopping here saves
        // those reads.
        if (offers.Full()) break;
        if (const auto base = Keys->Find(form)) offers.OfferKey(*base, SuggestionSource::BaseForm);
    }
    if (!offers.Full()) {
        for (const CloseKey& close : FindCloseSpellings(*Keys, key, CloseKeysWanted)) {
            offers.OfferKey(close.cursor, SuggestionSource::CloseSpelling);
        }
    }
    return offers.Take();
}

bool Suggester::Available(const TTranslator& translator) {
    if (translator.DefinitionFile().empty()) return false;
    Refresh(translator.DefinitionFile());
    return Keys.has_value();
}

// A keys file that could not be used is tried again once it or the
// definitions file looks otherwise to the system: put back whole, or
// compiled again together.
Suggester::FilesState Suggester::StateOf(const fs::path& definitionsFile) {
    const auto stateOf = [](const fs::path& path) {
        std::error_code sizeError, timeError;
        const uintmax_t size = fs::file_size(path, sizeError);
        const fs::file_time_type written = fs::last_write_time(path, timeError);
        // A file that cannot be examined gets fixed values, so a file still missing compares equal
        // to its last state and one that appears does not.
        return std::make_pair(sizeError ? UINTMAX_MAX : size,
                              timeError ? fs::file_time_type::min() : written);
    };
    return {stateOf(SuggestionKeys::PathFor(definitionsFile)), stateOf(definitionsFile)};
}

void Suggester::Refresh(const fs::path& definitionsFile) {
    if (OpenedFor == definitionsFile) {
        // Usable keys are asked whether their file changed; after a failed opening, the sizes and
        // times noted then are compared, so an unusable file is not read again on each lookup.
        if (Keys ? !Keys->MayHaveChanged() : StateOf(definitionsFile) == FailedState) return;
    }
    // Set before the outcome is known, so that a failure is remembered for this path too.
    OpenedFor = definitionsFile;
    const auto stamp = SuggestionKeys::StampOf(definitionsFile);
    Keys = stamp ? SuggestionKeys::Open(SuggestionKeys::PathFor(definitionsFile), *stamp)
                 : std::nullopt;
    if (!Keys) FailedState = StateOf(definitionsFile);
    Forms = BaseForms::Open(definitionsFile.parent_path() / std::string(BaseFormsFileName));
}

}  // namespace lexivane
