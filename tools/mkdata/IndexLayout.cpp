// Grouping of headwords into buckets and length groups.
#include "IndexLayout.h"

#include <algorithm>

#include "AsciiCase.h"
#include "BucketHash.h"
#include "CompileError.h"
#include "Utf8.h"

namespace lexivane::tools {
namespace {

// Sorts one bucket into storage order, folding each headword only once.
void SortIntoStorageOrder(std::vector<std::u16string>& bucket) {
    std::vector<std::pair<std::u16string, std::u16string>> keyed;
    keyed.reserve(bucket.size());
    for (std::u16string& headword : bucket) {
        std::u16string folded = AsciiLowered(headword);
        keyed.emplace_back(std::move(folded), std::move(headword));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second.size() != b.second.size()) return a.second.size() < b.second.size();
        return a < b;
    });
    for (size_t k = 0; k < bucket.size(); ++k) bucket[k] = std::move(keyed[k].second);
}

// Every headword of a length group matches a lookup of its bucket prefix
// padded to that length, and one lookup returns at most MaxResults
// results: a larger group compiles but fails its search with a range
// error. The count field itself would hold MaxGroupCount.
constexpr uint32_t MaxSearchableGroup = std::min<uint32_t>(MaxGroupCount, MaxResults);

void CheckGroupSizes(const std::vector<std::u16string>& bucket) {
    for (size_t start = 0; start < bucket.size();) {
        size_t end = start;
        while (end < bucket.size() && bucket[end].size() == bucket[start].size()) ++end;
        if (end - start > MaxSearchableGroup) {
            const std::string limit = std::to_string(MaxSearchableGroup);
            throw InputError(
                std::to_string(end - start) + " headwords of length " +
                std::to_string(bucket[start].size()) + " begin like \"" +
                EncodeUtf8(std::u16string_view(bucket[start]).substr(0, BucketPrefixLength)) +
                "\"; one lookup lists at most " + limit + ", so typing their beginning would fail");
        }
        start = end;
    }
}

}  // namespace

IndexLayout::IndexLayout(std::vector<std::u16string> headwords) : Buckets(BucketCount) {
    for (std::u16string& headword : headwords) {
        Buckets[BucketHash(headword)].push_back(std::move(headword));
    }
    Addresses.reserve(headwords.size());
    for (uint32_t h = 0; h < BucketCount; ++h) {
        std::vector<std::u16string>& bucket = Buckets[h];
        SortIntoStorageOrder(bucket);
        CheckGroupSizes(bucket);
        for (uint32_t entry = 0; entry < bucket.size(); ++entry) {
            Addresses.emplace(bucket[entry], EntryAddress{h, entry});
        }
    }
}

std::optional<EntryAddress> IndexLayout::Find(const std::u16string& headword) const {
    const auto it = Addresses.find(headword);
    if (it == Addresses.end()) return std::nullopt;
    return it->second;
}

size_t IndexLayout::BucketsUsed() const {
    return static_cast<size_t>(
        std::count_if(Buckets.begin(), Buckets.end(), [](const auto& b) { return !b.empty(); }));
}

}  // namespace lexivane::tools
