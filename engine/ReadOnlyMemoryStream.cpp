// Reads from borrowed bytes; a position may lie past their end.
#include "ReadOnlyMemoryStream.h"

#include <algorithm>
#include <cstring>

#include "Errors.h"

namespace lexivane {

// Copies or exposes borrowed bytes from Pos on. Since Seek accepts positions past the end, Read
// and View test Pos against Size() before subtracting, which keeps the remaining length positive.
void TReadOnlyMemoryStream::Seek(int64_t position) {
    if (position < 0) throw RangeError();
    Pos = position;
}

size_t TReadOnlyMemoryStream::Read(uint8_t* buffer, size_t count) {
    if (Pos >= Size()) return 0;
    const size_t available = static_cast<size_t>(Size() - Pos);
    const size_t delivered = std::min(count, available);
    std::memcpy(buffer, Bytes.data() + Pos, delivered);
    Pos += static_cast<int64_t>(delivered);
    return delivered;
}

std::span<const uint8_t> TReadOnlyMemoryStream::View(size_t count) {
    if (Pos >= Size()) return {};
    // Of 10 bytes with Pos at 7, a request for 8 views 3.
    return Bytes.subspan(static_cast<size_t>(Pos))
        .first(std::min(count, static_cast<size_t>(Size() - Pos)));
}

}  // namespace lexivane
