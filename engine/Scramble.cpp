// The key of a position depends only on its low byte (the byte itself and
// its parity), so the keys repeat every 256 positions. They are computed
// once and stored twice over, so that any run of up to 256 positions reads
// its keys from one contiguous stretch, a loop the compiler vectorises.
#include "Scramble.h"

#include <algorithm>
#include <array>

namespace lexivane {
namespace {

constexpr size_t Period = 256;

constexpr std::array<uint8_t, 2 * Period> KeyStream = [] {
    std::array<uint8_t, 2 * Period> keys = {};
    for (size_t q = 0; q < keys.size(); ++q) keys[q] = ScrambleKey(static_cast<uint32_t>(q));
    return keys;
}();

}  // namespace

void Scramble(uint8_t* bytes, size_t count, uint32_t position) {
    ScrambleCopy(bytes, bytes, count, position);
}

void ScrambleCopy(const uint8_t* from, uint8_t* to, size_t count, uint32_t position) {
    for (size_t done = 0; done < count;) {
        const uint8_t* keys = KeyStream.data() + ((position + done) & 0xFF);
        const size_t run = std::min(count - done, Period);
        for (size_t k = 0; k < run; ++k) to[done + k] = from[done + k] ^ keys[k];
        done += run;
    }
}

}  // namespace lexivane
