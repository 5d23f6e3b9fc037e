// JSON and text rendering of lookup results.
#include "LookupOutput.h"

#include <algorithm>
#include <cstdio>

#include "mkdata/Utf8.h"

namespace lexivane::tools {
namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Text without escapes, as UTF-8; ASCII, nearly all of it, as it is.
void AppendPlain(std::u16string_view text, std::string& out) {
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
        out.append(text.begin(), text.end());
    } else {
        out += EncodeUtf8(text);
    }
}

// The escapes of VisibleText, "=" too when `equalsSign` is set, appended
// to `out`; runs of plain characters go in one piece.
void AppendVisible(std::u16string_view text, bool equalsSign, std::string& out) {
    size_t plainStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c != u'\\' && c != 0x7F && !(equalsSign && c == u'=')) continue;
        AppendPlain(text.substr(plainStart, i - plainStart), out);
        plainStart = i + 1;
        if (c == u'\n')
            out += "\\n";
        else if (c == u'\t')
            out += "\\t";
        else if (c == u'\\')
            out += "\\\\";
        else
            out += Hex("\\x%02x", c);
    }
    AppendPlain(text.substr(plainStart), out);
}

std::string Visible(std::u16string_view text, bool equalsSign) {
    std::string out;
    AppendVisible(text, equalsSign, out);
    return out;
}

std::string JsonRows(const WordResult& result) {
    std::string text = "[";
    for (size_t k = 0; k < result.rows.size(); ++k) {
        if (k > 0) text += ", ";
        text += '[';
        text += JsonString(result.rows[k].first);
        text += ", ";
        text += JsonString(result.rows[k].second);
        text += ']';
    }
    return text + "]";
}

}  // namespace

std::string JsonString(std::u16string_view text) {
    std::string out = "\"";
    size_t plainStart = 0;
    auto flushPlain = [&](size_t end) {
        out += EncodeUtf8(text.substr(plainStart, end - plainStart));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x20 && c != u'"' && c != u'\\' && c != 0x7F) continue;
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
        text += ", \"code\": " + (result.code ? std::to_string(*result.code) : std::string("null"));
        text += ", \"results\": " + JsonRows(result);
    } else {
        text += ", \"rows\": " + JsonRows(result);
    }
    if (result.error) {
        text += ", \"error\": " + JsonString(ToUtf16(DecodeUtf8Lenient(*result.error)));
    }
    return text + "}\n";
}

std::string FormatText(const WordResult& result, bool exact) {
    std::string text;
    if (exact && result.code) text += " Code: " + std::to_string(*result.code) + "\n";
    size_t plainSize = 0;
    for (const auto& [key, value] : result.rows) plainSize += key.size() + value.size() + 2;
    text.reserve(plainSize + 32);
    for (const auto& [key, value] : result.rows) {
        AppendVisible(key, true, text);
        text += '=';
        AppendVisible(value, false, text);
        text += '\n';
    }
    text += " Entries: " + std::to_string(result.rows.size()) + "\n";
    return text;
}

}  // namespace lexivane::tools
