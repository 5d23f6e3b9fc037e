// Reading source files and comparing target words.
#include "ImportText.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "FileFailure.h"
#include "ImportError.h"
#include "RegularFile.h"
#include "Typography.h"
#include "Utf8Path.h"

namespace lexivane::import {
namespace {

// The stand-ins the target sides of the dictionaries write for an object
// or a reflexive, in lower case: English-German and German-X write
// "etw."/"jdn.", the French ones "qc"/"qn", Spanish "algo"/"alguien",
// Dutch "iets"/"iem.".
constexpr std::u32string_view StandIns[] = {
    U"etw.", U"jdn.", U"jdm.",    U"jds.",   U"jd.",  U"sich", U"sth.", U"sb.",
    U"qc",   U"qc.",  U"qn",      U"qn.",    U"qqch", U"qqn",  U"iem.", U"iets",
    U"zich", U"algo", U"alguien", U"alguém", U"se",   U"s'",   U"si",   U"to",
};

// The match is exact, dot included, so the word must already be in lower case: "etw." is found,
// "Etw." and "etw" are not.
bool IsStandIn(std::u32string_view word) {
    return std::find(std::begin(StandIns), std::end(StandIns), word) != std::end(StandIns);
}

}  // namespace

// Turns a file failure into an ImportError with the same message, the type RunImport promises its
// callers.
std::string ReadSourceFile(const std::string& path) {
    try {
        return files::ReadRegularFile(PathFromUtf8(path));
    } catch (const files::FileFailure& failure) {
        throw ImportError(failure.what());
    }
}

std::u32string TargetKey(std::u32string_view text) {
    std::u32string plain;
    int depth = 0;
    for (char32_t c : text) {
        if (c == U'(' || c == U'[') {
            // Both bracket kinds share one depth. An opening bracket that is never closed drops
            // the rest of the text; a closing one without an opening is kept as a character.
            ++depth;
        } else if ((c == U')' || c == U']') && depth > 0) {
            --depth;
            // The space keeps the words on either side apart: "a(b)c" becomes "a c". Surplus
            // spaces give empty words, which are skipped below.
            plain.push_back(U' ');
        } else if (depth == 0) {
            if (c == 0x133) {
                plain += U"ij";
            } else if (c == 0x132) {
                plain += U"IJ";
            } else {
                plain.push_back(c);
            }
        }
    }
    plain = LowerCase(std::move(plain));
    std::u32string key;
    size_t start = 0;
    while (start < plain.size()) {
        size_t end = plain.find(U' ', start);
        if (end == std::u32string::npos) end = plain.size();
        const std::u32string_view word = std::u32string_view(plain).substr(start, end - start);
        if (!word.empty() && !IsStandIn(word)) {
            if (!key.empty()) key.push_back(U' ');
            key += word;
        }
        start = end + 1;
    }
    return key.empty() ? LowerCase(std::u32string(text)) : key;
}

}  // namespace lexivane::import
