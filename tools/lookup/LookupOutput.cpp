// JSON and text rendering of lookup results.
#include "LookupOutput.h"

#include <cstdio>

#include "mkdata/Utf8.h"

namespace lexivane::tools {
namespace {

std::string Hex(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// The escapes of VisibleText; "=" too when `equalsSign` is set.
std::string Visible(std::u16string_view text, bool equalsSign) {
    std::u16string shown;
    for (char16_t c : text) {
        if (c == u'\n')
            shown += u"\\n";
        else if (c == u'\t')
            shown += u"\\t";
        else if (c == u'\\')
            shown += u"\\\\";
        else if (c < 0x20 || c == 0x7F || (equalsSign && c == u'=')) {
            for (char b : Hex("\\x%02x", c)) shown.push_back(static_cast<char16_t>(b));
        } else
            shown.push_back(c);
    }
    return EncodeUtf8(shown);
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
    for (const auto& [key, value] : result.rows) {
        text += VisibleHeadword(key) + "=" + VisibleText(value) + "\n";
    }
    return text + " Entries: " + std::to_string(result.rows.size()) + "\n";
}

}  // namespace lexivane::tools
