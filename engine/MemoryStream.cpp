// The owned stream: a vector that the read-only view is bound to again
// whenever it may have moved.
#include "MemoryStream.h"

#include <algorithm>

namespace lexivane {

TMemoryStream::TMemoryStream(const TMemoryStream& other)
    : TReadOnlyMemoryStream(other), Owned(other.Owned) {
    Rebind(Owned);
}

TMemoryStream& TMemoryStream::operator=(const TMemoryStream& other) {
    if (this == &other) return *this;
    TReadOnlyMemoryStream::operator=(other);
    Owned = other.Owned;
    Rebind(Owned);
    return *this;
}

void TMemoryStream::Write(std::span<const uint8_t> bytes) {
    const size_t start = static_cast<size_t>(Position());
    if (Owned.size() < start + bytes.size()) Owned.resize(start + bytes.size());
    std::copy(bytes.begin(), bytes.end(), Owned.begin() + static_cast<std::ptrdiff_t>(start));
    Rebind(Owned);
    Seek(static_cast<int64_t>(start + bytes.size()));
}

}  // namespace lexivane
