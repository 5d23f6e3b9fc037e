// Walking the printed transducer of an Apertium bilingual dictionary.
#include "ApertiumBilingual.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "HeadwordSet.h"
#include "ImportError.h"
#include "ImportText.h"
#include "Utf8.h"

namespace lexivane::import {
namespace {

constexpr std::u32string_view Epsilon = U"ε";

// Bounds the walk of a transducer whose paths branch without end.
constexpr size_t MostSteps = 20'000'000;

// The parts of speech whose entries are taken: no proper names, numbers or
// punctuation.
constexpr std::u32string_view TakenTags[] = {
    U"<n>",    U"<vblex>",  U"<vbmod>", U"<vaux>",   U"<vbser>",  U"<vbhaver>",
    U"<vbdo>", U"<adj>",    U"<adv>",   U"<preadv>", U"<pr>",     U"<prn>",
    U"<det>",  U"<predet>", U"<ij>",    U"<cnjcoo>", U"<cnjsub>", U"<cnjadv>",
};

struct Arc {
    uint32_t to = 0;
    std::u32string in, out;  // empty for epsilon
};

struct Transducer {
    std::vector<std::vector<Arc>> arcs;  // by state
    std::vector<bool> final;

    void Grow(uint32_t state) {
        if (state >= arcs.size()) {
            arcs.resize(state + 1);
            final.resize(state + 1);
        }
    }
};

bool IsTakenTag(const std::u32string& symbol) {
    return std::find(std::begin(TakenTags), std::end(TakenTags), symbol) != std::end(TakenTags);
}

// The states from which some path reaches an arc of a taken tag: a walk
// that has not met its first tag goes nowhere else. Numbers, whose digits
// loop, and the other untaken entries are never walked.
std::vector<bool> LeadToTakenTags(const Transducer& transducer) {
    std::vector<std::vector<uint32_t>> sources(transducer.arcs.size());
    std::vector<bool> leads(transducer.arcs.size());
    std::vector<uint32_t> queue;
    for (uint32_t from = 0; from < transducer.arcs.size(); ++from) {
        for (const Arc& arc : transducer.arcs[from]) {
            sources[arc.to].push_back(from);
            if (IsTakenTag(arc.in) && !leads[from]) {
                leads[from] = true;
                queue.push_back(from);
            }
        }
    }
    while (!queue.empty()) {
        const uint32_t state = queue.back();
        queue.pop_back();
        for (uint32_t from : sources[state]) {
            if (!leads[from]) {
                leads[from] = true;
                queue.push_back(from);
            }
        }
    }
    return leads;
}

// A letter a lemma may begin with: "área" as well as "house".
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

std::optional<uint32_t> State(std::string_view field) {
    if (field.empty() || field.size() > 9 ||
        field.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    return static_cast<uint32_t>(std::stoul(std::string(field)));
}

// lt-print numbers a section's states from 0 up, and every state but 0 is
// named by a line of its own (an arc into it or its final mark), so no
// state number passes the file's count of lines. A larger one would only
// size the tables for states that cannot be there.
size_t MostStateNumber(const std::string& text) {
    const auto ends = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    return ends + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

std::vector<Transducer> ParseAtt(const std::string& text, const std::string& path) {
    std::vector<Transducer> sections(1);
    const size_t mostState = MostStateNumber(text);
    size_t lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty()) continue;
        if (line == "--") {
            sections.emplace_back();
            continue;
        }
        std::vector<std::string_view> fields;
        for (size_t from = 0;;) {
            const size_t tab = line.find('\t', from);
            fields.push_back(line.substr(from, tab == std::string_view::npos ? tab : tab - from));
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        if (!fields.empty() && fields.back().empty()) fields.pop_back();  // lt-print's last tab
        const auto fail = [&](const std::string& what) {
            return ImportError(path + ":" + std::to_string(lineNumber) + ": " + what);
        };
        Transducer& transducer = sections.back();
        const auto from = fields.empty() ? std::nullopt : State(fields[0]);
        if (!from) throw fail("not a line of a printed transducer");
        const auto checkState = [&](uint32_t state) {
            if (state > mostState) {
                throw fail("state " + std::to_string(state) + " is above " +
                           std::to_string(mostState) + ", the most the file's lines can number");
            }
        };
        checkState(*from);
        if (fields.size() <= 2) {
            transducer.Grow(*from);
            transducer.final[*from] = true;
            continue;
        }
        const auto to = State(fields[1]);
        const auto in = DecodeUtf8(fields[2]);
        const auto out = fields.size() > 3 ? DecodeUtf8(fields[3]) : std::nullopt;
        if (!to || !in || !out || in->empty() || out->empty()) {
            throw fail("an arc needs a state, a state, an input and an output");
        }
        checkState(*to);
        transducer.Grow(std::max(*from, *to));
        transducer.arcs[*from].push_back(
            {*to, *in == Epsilon ? U"" : *in, *out == Epsilon ? U"" : *out});
    }
    return sections;
}

// The lemma of one side of an entry: up to its first tag, without "#".
std::u32string Lemma(const std::u32string& side) {
    std::u32string lemma = side.substr(0, side.find(U'<'));
    std::erase(lemma, U'#');
    return lemma;
}

// A noun of a feminine tag whose lemma is the masculine form ("abuelo<n><f>"
// for "grandmother"): the word meant is one the entry does not write.
bool NamesAnotherForm(const std::u32string& englishTag, const std::u32string& target) {
    if (englishTag != U"<n>" || target.find(U"<f>") == std::u32string::npos) return false;
    const std::u32string_view head(target.data(), target.find_first_of(U"#<"));
    return head.ends_with(U'o') || head.ends_with(U"or");
}

// The part of speech an English tag names; none for the small classes.
std::optional<WordClass> TagWordClass(const std::u32string& tag) {
    if (tag == U"<n>") return WordClass::Noun;
    if (tag.starts_with(U"<vb") || tag == U"<vaux>") return WordClass::Verb;
    if (tag == U"<adj>") return WordClass::Adjective;
    if (tag == U"<adv>" || tag == U"<preadv>") return WordClass::Adverb;
    return {};
}

struct Entry {
    std::u32string tag;  // the English side's part of speech
    Item item;
};

// Every path of `transducer` whose left side is a lemma of letters with a
// taken tag, handed to `entry` as (left side, right side).
template <typename Take>
void WalkPaths(const Transducer& transducer, const std::string& path, size_t& steps, Take&& take) {
    if (transducer.arcs.empty()) return;
    struct Frame {
        uint32_t state;
        size_t next = 0;
        size_t inLength = 0, outLength = 0;  // before this state's arc
    };
    const std::vector<bool> leads = LeadToTakenTags(transducer);
    std::vector<bool> onPath(transducer.arcs.size());
    std::vector<Frame> frames{{0}};
    onPath[0] = true;
    std::u32string in, out;
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const std::vector<Arc>& arcs = transducer.arcs[frame.state];
        if (frame.next == arcs.size()) {
            onPath[frame.state] = false;
            in.resize(frame.inLength);
            out.resize(frame.outLength);
            frames.pop_back();
            continue;
        }
        const Arc& arc = arcs[frame.next++];
        if (onPath[arc.to]) continue;  // a loop: numbers, never a lemma
        if (in.empty() && !arc.in.empty() && !IsLetter(arc.in[0])) continue;
        if (in.find(U'<') == std::u32string::npos && !IsTakenTag(arc.in)) {
            // Before the first tag: on to one that is taken.
            if (arc.in.starts_with(U'<') || !leads[arc.to]) continue;
        }
        if (++steps > MostSteps) {
            throw ImportError(path + ": more than " + std::to_string(MostSteps) +
                              " steps through the transducer; its entries do not end");
        }
        frames.push_back({arc.to, 0, in.size(), out.size()});
        onPath[arc.to] = true;
        in += arc.in;
        out += arc.out;
        if (transducer.final[arc.to] && in.find(U'<') != std::u32string::npos) take(in, out);
    }
}

}  // namespace

std::vector<Headword> ReadApertiumBilingual(const std::string& path) {
    const std::string text = ReadSourceFile(path);
    // English lemma -> its entries in the transducer's order.
    std::map<std::u32string, std::vector<Entry>> found;
    size_t steps = 0;
    for (const Transducer& transducer : ParseAtt(text, path)) {
        WalkPaths(
            transducer, path, steps, [&](const std::u32string& in, const std::u32string& out) {
                const CleanHeadword english = CleanHeadwordText(Lemma(in));
                Item item{Lemma(out), {}, {}, {}, {}};
                ImportStats ignored;
                if (!english.error.empty() || !CleanTranslationText(item.text, ignored) ||
                    item.text.empty()) {
                    return;
                }
                const size_t tag = in.find(U'<');
                const size_t tagEnd = in.find(U'>', tag);
                const std::u32string englishTag = in.substr(tag, tagEnd - tag + 1);
                if (NamesAnotherForm(englishTag, out)) return;
                item.wordClass = TagWordClass(englishTag);
                std::vector<Entry>& entries = found[ListedForm(english.text)];
                const bool seen = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
                    return e.item.text == item.text;
                });
                if (!seen) entries.push_back({englishTag, std::move(item)});
            });
    }
    std::vector<Headword> headwords;
    for (auto& [english, entries] : found) {
        Headword& headword = headwords.emplace_back();
        headword.text = english;
        headword.translatedInSource = true;
        // One sense a part of speech, in the order met.
        std::vector<std::u32string> tags;
        for (Entry& entry : entries) {
            const size_t sense =
                static_cast<size_t>(std::find(tags.begin(), tags.end(), entry.tag) - tags.begin());
            if (sense == tags.size()) {
                tags.push_back(entry.tag);
                headword.senses.emplace_back();
            }
            headword.senses[sense].items.push_back(std::move(entry.item));
        }
        headword.sourceSenses = headword.senses.size();
    }
    return headwords;
}

}  // namespace lexivane::import
