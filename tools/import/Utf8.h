// The importers read and write UTF-8 with the compiler's own strict codec,
// so a source byte sequence is judged the same way at both steps.
#pragma once

#include "../mkdata/Utf8.h"

namespace lexivane::import {

using tools::DecodeUtf8;
using tools::CodePointName;
using tools::EncodeUtf8;

}  // namespace lexivane::import
