// See InputLines.h.
#include "InputLines.h"

namespace lexivane::tools {

bool InputLines::Next(std::string& line) {
    line.clear();
    int c = EOF;
    bool read = false;
    while ((c = std::getc(In)) != EOF) {
        read = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    // `read` is also set by a bare "\n", so an empty line returns true with "", while the end of
    // input after a final "\n" returns false.
    if (!read || Failed()) return false;
    if (line.ends_with('\r')) line.pop_back();
    if (First && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    First = false;
    return true;
}

}  // namespace lexivane::tools
