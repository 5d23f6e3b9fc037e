// Whether a definitions file belongs to the index image it is read with.
// The layout has no stamp: a file compiled with another index image (the
// sample beside a program built from the full data, or the other way
// round) reads without an error and gives unrelated rows. But its entry
// tables give it away: a table holds one value per headword of the index's
// bucket, or the bucket is left out. So every bucket's table is measured
// against the index's count, which costs a read of the directory and a
// walk over the counts in memory, about a millisecond; and the file must be
// long enough to hold its directory and tables.
#pragma once

#include <optional>
#include <string>

#include "Stream.h"

namespace lexivane {

// Why the definitions file does not fit the index image (a sentence for
// the open error's reason), or nothing when it fits. Moves both streams.
std::optional<std::string> DefinitionsMisfit(TStream& index, TStream& definitions);

// The part of that check that needs no index: whether the file still
// holds its directory and every table it points to. Cheap enough for every
// lookup after the file changed under an open stream.
std::optional<std::string> DefinitionsCutShort(TStream& definitions);

}  // namespace lexivane
