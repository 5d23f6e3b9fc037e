// The name every copy of the program marks itself running with: the named
// mutex on Windows, the marker file in the user's runtime folder elsewhere.
// Other processes look for it by this name.
#pragma once

namespace lexivane {

inline constexpr char16_t RunningMarkerName[] = u"LexivaneMtx";

}  // namespace lexivane
