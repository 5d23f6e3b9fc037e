// The in-memory stream: a vector and a position that may lie past its end.
#include "MemoryStream.h"

#include <algorithm>
#include <cstring>

#include "Errors.h"

namespace lexivane {

void TMemoryStream::Seek(int64_t position) {
    if (position < 0) throw RangeError();
    Pos = position;
}

size_t TMemoryStream::Read(uint8_t* buffer, size_t count) {
    if (Pos >= Size()) return 0;
    const size_t available = static_cast<size_t>(Size() - Pos);
    const size_t delivered = std::min(count, available);
    std::memcpy(buffer, Bytes.data() + Pos, delivered);
    Pos += static_cast<int64_t>(delivered);
    return delivered;
}

void TMemoryStream::Write(std::span<const uint8_t> bytes) {
    const size_t start = static_cast<size_t>(Pos);
    if (Bytes.size() < start + bytes.size()) Bytes.resize(start + bytes.size());
    std::copy(bytes.begin(), bytes.end(), Bytes.begin() + static_cast<std::ptrdiff_t>(start));
    Pos += static_cast<int64_t>(bytes.size());
}

}  // namespace lexivane
