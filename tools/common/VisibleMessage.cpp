// See VisibleMessage.h.
#include "VisibleMessage.h"

#include <cstdint>

namespace lexivane::tools {
namespace {

// Rewrites a message byte by byte, turning control characters into printable escapes and copying
// the rest. AppendEscape writes two hex digits, high half first, so 0x1B after "\x" gives \x1b.
void AppendEscape(const char* prefix, uint8_t value, std::string& out) {
    constexpr char Digits[] = "0123456789abcdef";
    out += prefix;
    out += Digits[value >> 4];
    out += Digits[value & 0xF];
}

}  // namespace

std::string VisibleMessage(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        const auto byte = static_cast<uint8_t>(message[i]);
        const bool c1 = byte == 0xC2 && i + 1 < message.size() &&
                        static_cast<uint8_t>(message[i + 1]) >= 0x80 &&
                        static_cast<uint8_t>(message[i + 1]) <= 0x9F;
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscape("\\x", byte, out);
        } else if (c1) {
            // The increment consumes the second byte, which would otherwise be copied raw.
            AppendEscape("\\u00", static_cast<uint8_t>(message[++i]), out);
        } else {
            out += message[i];
        }
    }
    return out;
}

}  // namespace lexivane::tools
