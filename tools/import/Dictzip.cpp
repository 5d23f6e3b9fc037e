// Inflating a dictzip file with zlib, from the file's bytes in memory.
#include "Dictzip.h"

#include <zlib.h>

#include <climits>

#include "FileFailure.h"
#include "ImportError.h"
#include "RegularFile.h"
#include "Utf8Path.h"

namespace lexivane::import {
namespace {

// Returns a dictionary's bytes, inflated if need be. ReadDictzip loads the whole file and looks at
// its first two bytes: without the gzip signature the content goes back unchanged, otherwise
// Inflate unpacks it member by member. The same maxBytes bounds both the file read and the
// inflated result. Failures leave as ImportError.
bool StartsGzipMember(std::string_view bytes) {
    return bytes.size() >= 2 && bytes[0] == '\x1f' && bytes[1] == '\x8b';
}

struct Inflater {
    z_stream stream{};
    Inflater() {
        // 16 + window bits: a gzip header, extra field and trailer included.
        if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw ImportError("zlib: out of memory");
    }
    // Runs on the throws inside Inflate too, so zlib's state is freed on every way out.
    ~Inflater() { inflateEnd(&stream); }
};

// Inflates gzip members one after the other, as gzip itself does; bytes
// after the last member that start no other are ignored.
std::string Inflate(std::string_view compressed, const std::string& path, uint64_t maxBytes) {
    Inflater inflater;
    z_stream& stream = inflater.stream;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    // The cast keeps the full size only because ReadDictzip has refused files above UINT_MAX.
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk, sizeof chunk - stream.avail_out);
        // Tested after each chunk, so the output passes the limit by at most 64 KiB before the
        // throw.
        if (bytes.size() > maxBytes) {
            throw ImportError(path + ": inflates to more than " + std::to_string(maxBytes) +
                              " bytes, far beyond any dictionary");
        }
        if (result == Z_STREAM_END) {
            const std::string_view rest(reinterpret_cast<const char*>(stream.next_in),
                                        stream.avail_in);
            if (!StartsGzipMember(rest)) return bytes;
            // Resets the decoder but leaves next_in and avail_in alone, so the next member is read
            // from where this one ended.
            inflateReset(&stream);
        } else if (result != Z_OK) {
            // The output buffer is fresh on each call, so Z_BUF_ERROR with no input left means the
            // data stopped before the member's end.
            const bool cut = result == Z_BUF_ERROR && stream.avail_in == 0;
            throw ImportError(path + ": damaged compressed data (" +
                              (cut          ? "unexpected end of file"
                               : stream.msg ? stream.msg
                                            : "inflate failed") +
                              ")");
        }
    }
}

}  // namespace

std::string ReadDictzip(const std::string& path, uint64_t maxBytes) {
    std::string file;
    try {
        file = files::ReadRegularFile(PathFromUtf8(path), maxBytes);
    } catch (const files::FileFailure& failure) {
        throw ImportError(failure.what());
    }
    if (!StartsGzipMember(file)) return file;
    if (file.size() > UINT_MAX) throw ImportError(path + ": larger than 4 GiB");
    return Inflate(file, path, maxBytes);
}

}  // namespace lexivane::import
