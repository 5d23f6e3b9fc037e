// Where each headword lives in the index image: its bucket (the hash of its
// first three characters) and its entry number inside the bucket. Entry
// numbers follow storage order: by length, and within one length by the
// headword folded to lower case, then by the headword itself, so that the
// order is deterministic and case variants sit side by side.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Format.h"

namespace lexivane::tools {

struct EntryAddress {
    uint32_t bucket = 0;
    uint32_t entry = 0;
};

class IndexLayout {
  public:
    // `headwords` are distinct and pass CheckHeadword. Throws InputError
    // when more headwords share a bucket and length than one lookup can
    // list (MaxResults).
    explicit IndexLayout(std::vector<std::u16string> headwords);

    // The headwords of bucket h in entry-number order.
    const std::vector<std::u16string>& Bucket(uint32_t h) const { return Buckets[h]; }
    std::optional<EntryAddress> Find(const std::u16string& headword) const;

    size_t HeadwordCount() const { return Addresses.size(); }
    size_t BucketsUsed() const;

  private:
    std::vector<std::vector<std::u16string>> Buckets;
    std::unordered_map<std::u16string, EntryAddress> Addresses;
};

}  // namespace lexivane::tools
