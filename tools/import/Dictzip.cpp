// Inflating a dictzip file with zlib's gzip reader.
#include "Dictzip.h"

#include <zlib.h>

#include <memory>

#include "ImportError.h"

namespace lexivane::import {
namespace {

struct GzCloser {
    void operator()(gzFile file) const { gzclose(file); }
};

}  // namespace

std::string ReadDictzip(const std::string& path) {
    std::unique_ptr<gzFile_s, GzCloser> file(gzopen(path.c_str(), "rb"));
    if (!file) throw ImportError(path + ": cannot open the file");
    gzbuffer(file.get(), 1 << 17);

    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const int got = gzread(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            int code = 0;
            const char* what = gzerror(file.get(), &code);
            throw ImportError(path + ": damaged compressed data (" + what + ")");
        }
        if (got == 0) break;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    // gzread stops quietly at a stream cut short; gzerror tells.
    int code = Z_OK;
    const char* what = gzerror(file.get(), &code);
    if (code != Z_OK && code != Z_STREAM_END) {
        throw ImportError(path + ": damaged compressed data (" + what + ")");
    }
    return bytes;
}

}  // namespace lexivane::import
