#!/bin/sh
# Installs the Debian packages Lexivane needs, and only those that are
# missing: when everything is present it never calls apt-get, so it needs
# neither root nor the network nor the package lock.
#
# Usage: install-deps.sh [run|test|bench|windows|all]   (default: all)
#   run    building the program and running it, with the dictionaries its
#          full data is compiled from
#   test   run, plus what the tests use (GoogleTest, a virtual X server
#          and xclip to set its selection, the desktop-file, AppStream and
#          Debian package checkers) and clang-format for
#          scripts/check-format.sh
#   bench  run, plus the benchmark libraries and look(1)
#   windows  run, plus what scripts/windows.sh cross-builds and tests the
#          Windows program with: the mingw-w64 compilers and zlib, Wine,
#          GoogleTest's sources, the icon tools, a virtual X server, NSIS
#   all    run, test and bench
#
# Names are those of real packages: dpkg never reports a virtual package
# as installed, so one here would make every run reinstall.
set -eu

RUN_PACKAGES="build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-svg-dev libgl-dev zlib1g-dev fonts-dejavu-core
dict-freedict-eng-deu dict-freedict-eng-fra dict-freedict-eng-nld
dict-freedict-eng-ita dict-freedict-eng-spa dict-freedict-eng-por
dict-freedict-nld-eng dict-freedict-fra-eng dict-freedict-ita-eng
dict-freedict-spa-eng dict-freedict-por-eng dict-freedict-deu-eng
dict-freedict-deu-nld dict-freedict-deu-fra dict-freedict-deu-ita
dict-freedict-deu-spa dict-freedict-deu-por
dict-freedict-fra-nld dict-freedict-fra-ita dict-freedict-fra-por hunspell-es
apertium-eng-spa apertium-spa-ita apertium-es-pt apertium-fr-es
apertium-eng-cat apertium-cat-ita apertium-por-cat lttoolbox-dev
wordnet-base"
TEST_PACKAGES="libgtest-dev xvfb xauth desktop-file-utils appstream
lintian dpkg-dev file clang-format xclip"
BENCH_PACKAGES="libbenchmark-dev libsqlite3-dev bsdextrautils"
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64
googletest librsvg2-bin imagemagick xvfb xauth nsis"

case "${1:-all}" in
    run) PACKAGES="$RUN_PACKAGES" ;;
    test) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES" ;;
    bench) PACKAGES="$RUN_PACKAGES $BENCH_PACKAGES" ;;
    windows) PACKAGES="$RUN_PACKAGES $WINDOWS_PACKAGES" ;;
    all) PACKAGES="$RUN_PACKAGES $TEST_PACKAGES $BENCH_PACKAGES" ;;
    *)
        echo "usage: $0 [run|test|bench|windows|all]" >&2
        exit 2
        ;;
esac

# shellcheck disable=SC2086
installed=$(dpkg-query -W -f='${Package} ${Status}\n' $PACKAGES 2>/dev/null |
    sed -n 's/^\([^ ]*\) install ok installed$/\1/p')
missing=""
for p in $PACKAGES; do
    echo "$installed" | grep -qx "$p" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing:$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
