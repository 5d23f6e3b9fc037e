#!/bin/sh
# Installs what is missing, builds with the full dictionaries and starts
# the program.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
BUILD_DIR="${LEXIVANE_BUILD_DIR:-build}"
if [ -x "$BUILD_DIR/bin/lexivane" ]; then
    exec "$BUILD_DIR/bin/lexivane"
fi
exec "$BUILD_DIR/bin/lexivane-lookup" --lang German house
