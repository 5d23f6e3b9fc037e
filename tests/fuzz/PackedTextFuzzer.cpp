// Fuzzes the decoding of packed entry text alone. The input is the plain
// (unscrambled) bytes of an entry record; the harness scrambles them so the
// decoder reads them as it reads a definitions file. Decoding must end with
// a text or an overflow error, and the text must keep the bounds the
// format promises.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Errors.h"
#include "Format.h"
#include "MemoryStream.h"
#include "PackedText.h"
#include "Scramble.h"

namespace {

using namespace lexivane;

void Check(bool condition) {
    if (!condition) std::abort();
}

TMemoryStream ScrambledStream(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    Scramble(bytes.data(), bytes.size(), 0);
    TMemoryStream stream;
    stream.Write(bytes);
    return stream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TMemoryStream stream = ScrambledStream(data, size);

    stream.Seek(0);
    const uint8_t declared = size > 0 ? data[0] : 0;
    try {
        const DecodedText decoded = DecodeText(stream);
        // One word adds at most six characters, and words are read only
        // while the text is shorter than the target.
        Check(decoded.target >= declared);
        Check(decoded.text.size() >= decoded.target);
        Check(decoded.text.size() <= decoded.target + 5u);
    } catch (const OverflowError&) {
    }

    stream.Seek(0);
    try {
        Check(ReadEntry(stream).size() <= MaxTextLength);
    } catch (const OverflowError&) {
    }
    return 0;
}
