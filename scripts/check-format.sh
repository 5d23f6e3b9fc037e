#!/bin/sh
# Checks that every tracked C++ file (.h, .cpp) is formatted as
# .clang-format says. Lists the files that are not and exits 1; exits 0
# when all are. Set CLANG_FORMAT to use another clang-format than the one
# on the PATH (the rules are settled for the version Debian ships, 14).
# To format a file: clang-format -i FILE; only the lines you changed:
# git clang-format.
set -eu
cd "$(dirname "$0")/.."
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
if ! command -v "$CLANG_FORMAT" >/dev/null 2>&1; then
    echo "check-format.sh: $CLANG_FORMAT not found (Debian package clang-format)" >&2
    exit 2
fi
unformatted=$(git ls-files '*.h' '*.cpp' | while read -r file; do
    [ -f "$file" ] || continue
    "$CLANG_FORMAT" --dry-run -Werror "$file" >/dev/null 2>&1 || echo "$file"
done)
if [ -n "$unformatted" ]; then
    echo "Not formatted as .clang-format says:"
    echo "$unformatted" | sed 's/^/  /'
    exit 1
fi
