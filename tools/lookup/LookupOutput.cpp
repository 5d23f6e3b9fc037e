// JSON and text rendering of lookup results.
#include "LookupOutput.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string_view>

#include "ConsoleText.h"
#include "Utf8.h"

namespace lexivane::tools {
namespace {

// Renders lookup results as JSON objects or as text rows, either from a finished WordResult or row
// by row through SearchPrinter. Both ways build a row with the same AppendJsonRow or
// AppendTextRow, which keeps their bytes equal. JSON strings go through JsonString and text
// through AppendVisible, each copying plain stretches in one piece and escaping single characters
// between them. SearchPrinter must be called as Begin, Row, End, since its row counter decides
// where separators go.
std::string Hex(const char* format, unsigned value) {
    // The longest result, a backslash, u and four digits, needs 6 characters and the final zero.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

bool ShownAsItIs(char16_t c, bool equalsSign) {
    return c >= 0x20 && c < 0x7F && c != u'\\' && !(equalsSign && c == u'=');
}

// The escapes of VisibleText, "=" too when `equalsSign` is set, appended
// to `out`: runs of printable ASCII, nearly all of a row, copied as they
// are in one piece; runs from U+0080 up as UTF-8.
void AppendVisible(std::u16string_view text, bool equalsSign, std::string& out) {
    for (size_t i = 0; i < text.size();) {
        // When text[i] is not plain, end stays at i, and the scan for a run from U+0080 up starts
        // from there.
        size_t end = i;
        while (end < text.size() && ShownAsItIs(text[end], equalsSign)) ++end;
        if (end > i) {
            const size_t at = out.size();
            out.resize(at + (end - i));
            std::transform(text.begin() + static_cast<std::ptrdiff_t>(i),
                           text.begin() + static_cast<std::ptrdiff_t>(end),
                           out.begin() + static_cast<std::ptrdiff_t>(at),
                           [](char16_t c) { return static_cast<char>(c); });
            i = end;
            continue;
        }
        const char16_t c = text[i];
        if (c >= 0x80) {
            while (end < text.size() && text[end] >= 0x80) ++end;
            // The whole run is encoded at once because both halves of a surrogate pair lie in it;
            // unit by unit they would be torn apart.
            AppendUtf8(text.substr(i, end - i), out);
            i = end;
            continue;
        }
        if (c == u'\n') {
            out += "\\n";
        } else if (c == u'\t') {
            out += "\\t";
        } else if (c == u'\\') {
            out += "\\\\";
        } else {
            // What arrives here is a control below 0x20, 0x7F, or an equals sign in a headword,
            // which becomes \x3d.
            out += Hex("\\x%02x", c);
        }
        ++i;
    }
}

std::string Visible(std::u16string_view text, bool equalsSign) {
    std::string out;
    AppendVisible(text, equalsSign, out);
    return out;
}

// One row of a JSON list, with the separator before every row but the first.
void AppendJsonRow(std::u16string_view key, std::u16string_view value, bool first,
                   std::string& out) {
    if (!first) out += ", ";
    out += '[';
    out += JsonString(key);
    out += ", ";
    out += JsonString(value);
    out += ']';
}

std::string JsonRows(const WordResult& result) {
    std::string text = "[";
    for (size_t k = 0; k < result.rows.size(); ++k) {
        AppendJsonRow(result.rows[k].first, result.rows[k].second, k == 0, text);
    }
    return text + "]";
}

std::string JsonEnd(const std::optional<std::string>& error) {
    std::string text;
    // The message is bytes while JsonString takes UTF-16, hence the lenient decoding first.
    if (error) text += ", \"error\": " + JsonString(ToUtf16(DecodeUtf8Lenient(*error)));
    return text + "}\n";
}

void AppendTextRow(std::u16string_view key, std::u16string_view value, std::string& out) {
    AppendVisible(key, true, out);
    out += '=';
    AppendVisible(value, false, out);
    out += '\n';
}

}  // namespace

std::string JsonString(std::u16string_view text) {
    std::string out = "\"";
    size_t plainStart = 0;
    // Encodes the pending stretch from plainStart up to end. Stretches break only at ASCII
    // characters, so a surrogate pair is never split between two calls.
    auto flushPlain = [&](size_t end) {
        out += EncodeUtf8(text.substr(plainStart, end - plainStart));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c != u'"' && c != u'\\' && c != 0x7F) continue;
        // The stretch before the character must go out ahead of its escape. For a"b this writes a,
        // then the escaped quote, and the last flush after the loop writes b.
        flushPlain(i);
        plainStart = i + 1;
        if (c == u'"')
            out += "\\\"";
        else if (c == u'\\')
            out += "\\\\";
        else
            out += Hex("\\u%04x", c);
    }
    flushPlain(text.size());
    return out + "\"";
}

std::string VisibleText(std::u16string_view text) { return Visible(text, false); }

std::string VisibleHeadword(std::u16string_view headword) { return Visible(headword, true); }

std::string FormatJson(const WordResult& result, bool exact) {
    std::string text = "{\"word\": " + JsonString(result.word);
    if (exact) {
        // The code is missing when the lookup raised, and null keeps the key present in every
        // exact result.
        text += ", \"code\": " + (result.code ? std::to_string(*result.code) : std::string("null"));
        text += ", \"results\": " + JsonRows(result);
    } else {
        text += ", \"rows\": " + JsonRows(result);
    }
    return text + JsonEnd(result.error);
}

std::string FormatText(const WordResult& result, bool exact) {
    std::string text;
    if (exact && result.code) text += " Code: " + std::to_string(*result.code) + "\n";
    size_t plainSize = 0;
    // The 2 stands for the equals sign and the line end. The sum is only a first guess at the
    // size: escapes and multi-byte characters make the string grow past it.
    for (const auto& [key, value] : result.rows) plainSize += key.size() + value.size() + 2;
    text.reserve(plainSize + 32);
    for (const auto& [key, value] : result.rows) AppendTextRow(key, value, text);
    if (exact) text += EntriesLine(result.rows.size());
    return text;
}

std::string EntriesLine(size_t rows) { return " Entries: " + std::to_string(rows) + "\n"; }

std::string FormatSuggestionsJson(const WordResult& result) {
    return "{\"word\": " + JsonString(result.word) + ", \"suggestions\": " + JsonRows(result) +
           "}\n";
}

std::string SuggestionsLine(size_t suggestions) {
    return " Suggestions: " + std::to_string(suggestions) + "\n";
}

SearchPrinter::SearchPrinter(std::FILE* out, bool json) : Out(out), Json(json) {}

void SearchPrinter::Begin(std::u16string_view word) {
    // Restarting the count makes the next row the first of its list, without a separator, and lets
    // one printer serve several words.
    Rows = 0;
    if (Json) Put("{\"word\": " + JsonString(word) + ", \"rows\": [");
}

void SearchPrinter::Row(std::u16string_view headword, std::u16string_view translation) {
    // The append functions only add to the string, so the previous row has to be cleared out.
    Line.clear();
    if (Json) {
        AppendJsonRow(headword, translation, Rows == 0, Line);
    } else {
        AppendTextRow(headword, translation, Line);
    }
    Put(Line);
    // Counted after the row is built, because Rows == 0 marks the first one.
    ++Rows;
}

void SearchPrinter::End(const std::optional<std::string>& error) {
    // Closes the list and object that Begin opened. In text mode nothing is printed, not even the
    // error.
    if (Json) Put("]" + JsonEnd(error));
}

void SearchPrinter::Put(std::string_view text) { WriteText(Out, text); }

}  // namespace lexivane::tools
