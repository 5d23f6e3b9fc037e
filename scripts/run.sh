#!/bin/sh
# Installs what building and running need and is missing, builds the
# program with the full dictionaries (without the tests) and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh -DLEXIVANE_TESTS=OFF
BUILD_DIR="${LEXIVANE_BUILD_DIR:-build}"
if [ -x "$BUILD_DIR/bin/lexivane" ]; then
    exec "$BUILD_DIR/bin/lexivane"
fi
exec "$BUILD_DIR/bin/lexivane-lookup" --lang German house
