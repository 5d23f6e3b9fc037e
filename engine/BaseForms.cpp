// The base forms file is small (some thousand pairs): it is read whole and
// kept as sorted pairs.
#include "BaseForms.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <system_error>

#include "SuggestionChecksum.h"
#include "SuggestionFormat.h"

namespace lexivane {
namespace {

namespace fs = std::filesystem;

// A larger file is no base forms file.
constexpr uintmax_t MaxBaseFormsFileSize = 16 * 1024 * 1024;

// One rule: a word ending in `suffix` gives the form with `ending` in its place.
struct Detachment {
    std::string_view suffix;
    std::string_view ending;
};

// WordNet's detachment rules: nouns, then verbs, then adjectives (adverbs
// have none), in WordNet's own order.
// clang-format off
constexpr std::array<Detachment, 20> Detachments = {{
    {"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"},
    {"men", "man"}, {"ies", "y"},
    {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"},
    {"ing", ""},
    {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"},
}};
// clang-format on

uint32_t UInt32At(const uint8_t* bytes) {
    // Put together byte by byte, lowest first, so the result depends neither on the machine's byte
    // order nor on the alignment of `bytes`.
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

// The file's bytes, or nothing when it cannot be read whole.
std::vector<uint8_t> ReadSmallFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return {};
    const uintmax_t size = fs::file_size(path, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > MaxBaseFormsFileSize) return {};
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return {};
    return bytes;
}

bool IsKey(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The pairs of the file, or nothing when any byte is out of place.
std::vector<std::pair<std::string, std::string>> ParsePairs(const std::vector<uint8_t>& bytes) {
    // The size is tested first: the signature and the fixed header offsets read below must lie
    // inside the bytes.
    if (bytes.size() < BaseFormsHeaderSize ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()), BaseFormsSignature.size()) !=
            BaseFormsSignature) {
        return {};
    }
    // The sum covers only what follows the header. A wrong count in the header is caught by the
    // parsing instead, which must use up the bytes exactly.
    SuggestionChecksum checksum;
    checksum.Add({bytes.data() + BaseFormsHeaderSize, bytes.size() - BaseFormsHeaderSize});
    const uint64_t stored = uint64_t{UInt32At(&bytes[16])} | uint64_t{UInt32At(&bytes[20])} << 32;
    if (checksum.Value() != stored) return {};

    const uint32_t count = UInt32At(&bytes[8]);
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t at = BaseFormsHeaderSize;
    // Reads one key, a length byte followed by that many letters, and moves `at` past it. Testing
    // `at` first keeps the subtraction from wrapping. With 10 bytes and `at` 6, a length of 3 just
    // fits and moves `at` to 10; a length of 4 fails.
    auto readKey = [&](std::string& key) {
        if (at >= bytes.size() || bytes.size() - at - 1 < bytes[at]) return false;
        key.assign(reinterpret_cast<const char*>(&bytes[at + 1]), bytes[at]);
        at += 1 + key.size();
        return IsKey(key);
    };
    for (uint32_t k = 0; k < count; ++k) {
        std::pair<std::string, std::string> pair;
        if (!readKey(pair.first) || !readKey(pair.second)) return {};
        // Pairs must rise strictly, so a duplicate refuses the file as well as a wrong order does.
        // The binary search in Of relies on this order.
        if (!pairs.empty() && pair <= pairs.back()) return {};
        pairs.push_back(std::move(pair));
    }
    if (at != bytes.size()) return {};
    return pairs;
}

// Keeps the order in which forms arrive, which is how exceptions stay ahead of the rules' forms.
// The linear search suits the handful of forms one word gets.
void AddOnce(std::vector<std::string>& forms, std::string form, std::string_view word) {
    if (form.empty() || form == word) return;
    if (std::find(forms.begin(), forms.end(), form) == forms.end())
        forms.push_back(std::move(form));
}

}  // namespace

BaseForms BaseForms::Open(const fs::path& path) {
    BaseForms forms;
    try {
        forms.Exceptions = ParsePairs(ReadSmallFile(path));
    } catch (const std::exception&) {  // no memory for it
        forms.Exceptions.clear();
    }
    return forms;
}

std::vector<std::string> BaseForms::Of(std::string_view word) const {
    std::vector<std::string> forms;
    // Compares the inflected form alone, so it lands on the word's first pair; its other base
    // forms follow directly, as the pairs are sorted.
    const auto first = std::lower_bound(Exceptions.begin(), Exceptions.end(), word,
                                        [](const std::pair<std::string, std::string>& pair,
                                           std::string_view w) { return pair.first < w; });
    for (auto it = first; it != Exceptions.end() && it->first == word; ++it) {
        AddOnce(forms, it->second, word);
    }
    for (const Detachment& rule : Detachments) {
        // The word must be longer than the suffix, so at least one letter is left. Every rule is
        // tried, not just the first that fits: "studies" gives "studie", "study" and "studi", in
        // that order. "running" gives only "runne" and "runn" here, so "run" has to come from the
        // exceptions.
        if (word.size() > rule.suffix.size() && word.ends_with(rule.suffix)) {
            std::string form(word.substr(0, word.size() - rule.suffix.size()));
            form += rule.ending;
            AddOnce(forms, std::move(form), word);
        }
    }
    return forms;
}

}  // namespace lexivane
