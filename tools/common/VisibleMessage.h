// A message for a terminal that may quote input: a word, a language name,
// a file name, a line of a file. Its control characters are shown as
// escapes, so that quoted input can neither move the cursor, colour the
// terminal nor split the message into lines that seem to be the tool's.
#pragma once

#include <string>
#include <string_view>

namespace lexivane::tools {

// UTF-8 `message` with "\n" and "\t" for line feed and tab, "\xHH" for the
// other C0 control characters and DEL, as the word lists write them, and
// "\u00HH" for the C1 control characters U+0080..U+009F (a terminal takes
// U+009B for the start of a command). Everything else, bytes that are no
// UTF-8 included, stays as it is.
std::string VisibleMessage(std::string_view message);

}  // namespace lexivane::tools
