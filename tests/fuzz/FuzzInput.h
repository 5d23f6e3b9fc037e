// Splits one fuzzer input into the pieces a harness needs, and builds the
// same framing back for seeds. A lookup input is framed as
//   uint8 n, n UTF-16LE code units (the word), uint32le k,
//   k bytes (the index image), the rest (the definitions file);
// a piece the input is too short for comes out short or empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lexivane::fuzz {

class FuzzInput {
  public:
    explicit FuzzInput(std::span<const uint8_t> data) : Rest(data) {}

    uint8_t TakeUInt8();
    uint32_t TakeUInt32();
    std::u16string TakeUtf16(size_t count);
    // Up to `count` bytes; fewer when the input runs out.
    std::span<const uint8_t> TakeBytes(size_t count);
    std::span<const uint8_t> TakeRest();

  private:
    std::span<const uint8_t> Rest;
};

struct LookupInput {
    std::u16string word;
    std::span<const uint8_t> indexImage;
    std::span<const uint8_t> definitions;
};

LookupInput SplitLookupInput(std::span<const uint8_t> data);
std::vector<uint8_t> JoinLookupInput(std::u16string_view word, std::span<const uint8_t> indexImage,
                                     std::span<const uint8_t> definitions);

}  // namespace lexivane::fuzz
