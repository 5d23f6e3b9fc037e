#!/bin/sh
# Compiles every ui/qt/ and app/ source with the mingw-w64 compiler in
# syntax-only mode against the Linux Qt 6 headers. The compiler defines
# _WIN32, so Qt's headers set Q_OS_WIN and the Windows branches of our code
# are the ones compiled; a probe fails the run should that ever not hold.
# No Qt for Windows is needed, and nothing is linked: this only keeps the
# Windows code of the window compiling.
#   scripts/windows-syntax.sh [BUILD]
# BUILD is a configured build folder (default ./build-windows/build) that
# holds the headers the build generates (Languages.h).
set -eu
cd "$(dirname "$0")/.."
BUILD="${1:-build-windows/build}"
CXX="${LEXIVANE_MINGW_CXX:-x86_64-w64-mingw32-g++-posix}"
QT="${LEXIVANE_QT_INCLUDE:-/usr/include/x86_64-linux-gnu/qt6}"
# Qt's headers come in as system headers: built for Linux, they declare
# their exports in a way mingw warns about, which says nothing of our code.
FLAGS="-std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -DNDEBUG
-isystem $QT -isystem $QT/QtCore -isystem $QT/QtGui -isystem $QT/QtWidgets -isystem $QT/QtSvg
-isystem $QT/QtNetwork
-Iui -Iui/qt -Iapp -Iengine -Iplatform -I$BUILD/generated/languages -DLEXIVANE_HOME_PAGE=\"https://example.invalid/\""

probe=$(mktemp --suffix=.cpp)
trap 'rm -f "$probe"' EXIT
printf '#include <QtGlobal>\n#ifndef Q_OS_WIN\n#error Q_OS_WIN is not in effect\n#endif\n' >"$probe"
# shellcheck disable=SC2086
"$CXX" $FLAGS "$probe"

count=$(ls ui/qt/*.cpp app/*.cpp | wc -l)
# Two at a time; xargs fails when any one does.
# shellcheck disable=SC2086
if ! ls ui/qt/*.cpp app/*.cpp | xargs -P 2 -n 1 "$CXX" $FLAGS; then
    echo "windows-syntax.sh: some ui/qt/ or app/ file does not compile as Windows code" >&2
    exit 1
fi
echo "windows-syntax.sh: $count files of ui/qt/ and app/ compile with Q_OS_WIN in effect"
