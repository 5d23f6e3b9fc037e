// The tiny byte-source interface the lookup reads through: the in-memory
// index image and the read-only definitions file both implement it, so
// tests can hand the engine images built in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace lexivane {

class TStream {
  public:
    virtual ~TStream() = default;

    // Absolute position from the beginning of the stream. Seeking past the
    // end is allowed; reads there deliver nothing. A negative position
    // throws RangeError.
    virtual void Seek(int64_t position) = 0;
    virtual int64_t Position() const = 0;

    // Reads up to `count` bytes at the current position and advances by
    // what was delivered. Returns the number of bytes delivered, which is
    // short at the end of the stream.
    virtual size_t Read(uint8_t* buffer, size_t count) = 0;

    // The bytes from the current position on, up to `count` of them, where
    // the stream keeps them in memory (reading them in first if that is how
    // it works), without moving the position: fewer where its block or its
    // end comes first, none when it keeps nothing in memory. A reader can
    // then decode them where they lie instead of copying them out first.
    // Valid until the next call on the stream.
    virtual std::span<const uint8_t> View(size_t /*count*/) { return {}; }

    // Forgets any bytes read ahead of the reader, so that the next read sees
    // the source as it is now. A stream that keeps nothing does nothing.
    virtual void DiscardBuffer() {}

    // Whether the source may hold other bytes than at the last call (or
    // than ever read, at the first). A stream that cannot tell says yes.
    virtual bool MayHaveChanged() { return true; }
};

}  // namespace lexivane
