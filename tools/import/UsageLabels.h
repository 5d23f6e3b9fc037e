// Which of a dictionary's square-bracket labels restrict how a translation
// is used. A subject label ("[zool.]", "[soc.]", "[mus.]") only says where
// a word is used and restricts nothing: "Mutter f [soc.]" is the everyday
// mother. Any other label does: a region ("[Am.]"), a register ("[ugs.]"),
// a time ("[hist.]"), a figurative sense ("[übtr.]") or a context the
// translation holds in only ("tanken [Treibstoff]" for "get").
#pragma once

#include <string_view>

namespace lexivane::import {

// Whether one of the labels in `labels` ("[Am.] [ugs.]") restricts usage.
bool RestrictsUsage(std::u32string_view labels);

}  // namespace lexivane::import
