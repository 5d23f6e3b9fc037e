#!/bin/sh
# Runs install-deps.sh for each of its package sets with apt-get, sudo and
# apt unusable (stubs that fail come first on the PATH): on a machine that
# has everything, it must succeed without calling them. An unknown set is a
# usage error.
# Usage: install_deps_test.sh <install-deps.sh>
set -eu
script=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in apt-get apt sudo; do
    printf '#!/bin/sh\necho "%s called: $*" >&2\nexit 100\n' "$tool" >"$stubs/$tool"
    chmod +x "$stubs/$tool"
done
# The Windows set too where scripts/windows.sh has installed it.
windows=""
if command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1; then windows=windows; fi
for set in run test bench all "" $windows; do
    # shellcheck disable=SC2086
    PATH="$stubs:$PATH" sh "$script" $set || { echo "install-deps.sh $set failed" >&2; exit 1; }
done
if PATH="$stubs:$PATH" sh "$script" everything 2>/dev/null; then
    echo "an unknown package set was accepted" >&2
    exit 1
fi
echo "nothing missing, apt-get not called"
