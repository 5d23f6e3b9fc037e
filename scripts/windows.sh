#!/bin/sh
# Cross-builds Lexivane for 64-bit Windows with mingw-w64 and tests it under
# Wine, all in ./build-windows (or $LEXIVANE_WINDOWS_DIR):
#  1. installs what is missing (scripts/install-deps.sh windows: the
#     mingw-w64 compilers and zlib, Wine, GoogleTest's sources, the icon
#     tools);
#  2. makes a private Wine prefix, so nothing of the user's own is touched;
#  3. builds GoogleTest for mingw from /usr/src/googletest;
#  4. cross-builds with the window off and the sample data (the data is
#     compiled by the Windows lexivane-mkdata, run under Wine);
#  5. runs CTest under Wine: the engine, tools, importer and platform tests;
#  6. compares lexivane-lookup's rows of the Windows and Linux builds on the
#     sample data, for every language in both modes, and the data files the
#     two compilers made;
#  7. builds the program for users, lexivane.exe with the full data in
#     ./build-windows/release/bin/Files, the data taken from a Linux build
#     (LEXIVANE_FULL_BUILD_DIR, else ./build when it has the full data, else
#     one made in ./build-windows/linux-full), and checks that it needs no
#     DLL but the system's and that its programs are hardened
#     (scripts/check-pe-hardening.sh);
#  8. drives that program under Wine on a virtual X display and keeps a
#     screenshot (tests/win32/ui_test.sh);
#  9. makes the installer and the ZIP with cpack (nsis), installs silently
#     under Wine, checks that the installed program lists rows, and
#     uninstalls (tests/packaging/windows_install_test.sh).
# The Linux build compared against is ./build (or $LEXIVANE_BUILD_DIR); it is
# configured with the sample data when it does not exist yet.
# LEXIVANE_WINDOWS_STEPS, when set, names the steps to run, for quicker
# rounds while working on one of them (the first three always run):
#   build ctest rows release window install
# e.g. LEXIVANE_WINDOWS_STEPS="release window" scripts/windows.sh
set -eu
cd "$(dirname "$0")/.."
ROOT="$PWD"
START=$(date +%s)

scripts/install-deps.sh windows

WIN_DIR="${LEXIVANE_WINDOWS_DIR:-build-windows}"
mkdir -p "$WIN_DIR"
WIN_DIR="$(cd "$WIN_DIR" && pwd)"
LINUX_DIR="${LEXIVANE_BUILD_DIR:-build}"
TOOLCHAIN="$ROOT/cmake/mingw-w64.cmake"

# A private prefix, quiet, without the Mono and Gecko installers and without
# copying its shortcuts into the user's own menus; UTF-8 so that arguments
# outside ASCII reach the programs intact.
export WINEPREFIX="$WIN_DIR/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C.UTF-8
# Each step's name, so that a failure says where it happened; the tests'
# logs stay in $WIN_DIR/logs.
LOGS="$WIN_DIR/logs"
mkdir -p "$LOGS"
CURRENT_STEP="Start"
step() {
    CURRENT_STEP=$1
    echo "== $1 ($(($(date +%s) - START)) s)"
}
finish() {
    status=$?
    wineserver -k 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        echo "windows.sh: the step \"$CURRENT_STEP\" failed (exit $status); logs in $LOGS" >&2
    fi
}
STEPS="${LEXIVANE_WINDOWS_STEPS:-build ctest rows release window install}"
wanted() {
    case " $STEPS " in
    *" $1 "*) return 0 ;;
    *) return 1 ;;
    esac
}

step "Wine prefix"
# wineboot reports a failure for the 32-bit half that a 64-bit-only Wine
# lacks; the prefix is complete when its registry is there.
# The server writes the registry out when it ends.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "windows.sh: could not make the Wine prefix $WINEPREFIX" >&2
    exit 1
fi
# One server for the whole run instead of one per program, with Wine's
# background services started now: started by the first program under the
# build or CTest, they would hold its output pipe open, and the build or
# CTest would wait on it for ever.
wineserver --persistent
trap finish EXIT
wine cmd.exe /c exit </dev/null >/dev/null 2>&1

step "GoogleTest for mingw"
GTEST_PREFIX="$WIN_DIR/googletest-install"
if [ ! -f "$GTEST_PREFIX/lib/libgtest.a" ]; then
    cmake -S /usr/src/googletest -B "$WIN_DIR/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$GTEST_PREFIX" -DBUILD_GMOCK=OFF >/dev/null
    cmake --build "$WIN_DIR/googletest" --parallel 2 >/dev/null
    cmake --install "$WIN_DIR/googletest" >/dev/null
fi

if wanted build || wanted ctest || wanted rows; then
    step "Cross-build"
    BUILD="$WIN_DIR/build"
    cmake -S . -B "$BUILD" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DLEXIVANE_MINGW_PREFIXES="$GTEST_PREFIX" \
        -DLEXIVANE_UI=OFF -DLEXIVANE_SAMPLE_DATA=ON >/dev/null
    cmake --build "$BUILD" --parallel 2
fi

if wanted ctest; then
    step "CTest under Wine"
    # Wine on a busy machine now and then fails to start a process: a test
    # program that ends at once with no output, or a tool a test spawns
    # that never runs. Such a test gets one more try; a real fault fails
    # both, and the log keeps the first failure.
    ctest --test-dir "$BUILD" --output-on-failure --parallel 2 --timeout 300 \
        --repeat until-pass:2 --output-log "$LOGS/ctest.log"
fi

if wanted rows; then
    step "Rows of the Windows and Linux builds"
    if [ ! -f "$LINUX_DIR/CMakeCache.txt" ]; then
        cmake -S . -B "$LINUX_DIR" -G Ninja -DLEXIVANE_SAMPLE_DATA=ON -DLEXIVANE_UI=OFF >/dev/null
    fi
    cmake --build "$LINUX_DIR" --parallel 2 --target lexivane-lookup lexivane_sample_data >/dev/null
    scripts/compare-windows-rows.sh "$LINUX_DIR" "$BUILD" data/sample
fi

if wanted release || wanted window || wanted install; then
    step "The program with the full data"
    FULL_DIR="${LEXIVANE_FULL_BUILD_DIR:-}"
    if [ -z "$FULL_DIR" ]; then
        FULL_DIR="$WIN_DIR/linux-full"
        if grep -q '^LEXIVANE_SAMPLE_DATA:BOOL=OFF' "$LINUX_DIR/CMakeCache.txt" 2>/dev/null; then
            FULL_DIR="$LINUX_DIR"
        fi
    fi
    # A build named by LEXIVANE_FULL_BUILD_DIR that has its data is only read:
    # it may be another checkout's, busy with a build of its own.
    if [ -z "${LEXIVANE_FULL_BUILD_DIR:-}" ] || [ ! -f "$FULL_DIR/data/index.img" ]; then
        if [ ! -f "$FULL_DIR/CMakeCache.txt" ]; then
            cmake -S . -B "$FULL_DIR" -G Ninja -DLEXIVANE_UI=OFF -DLEXIVANE_TESTS=OFF >/dev/null
        fi
        cmake --build "$FULL_DIR" --parallel 2 --target lexivane_data >/dev/null
    fi
    RELEASE="$WIN_DIR/release"
    cmake -S . -B "$RELEASE" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release -DLEXIVANE_MINGW_PREFIXES="$GTEST_PREFIX" \
        -DLEXIVANE_UI=OFF -DLEXIVANE_DATA_FROM_BUILD="$(cd "$FULL_DIR" && pwd)" >/dev/null
    cmake --build "$RELEASE" --parallel 2 \
        --target lexivane lexivane-lookup lexivane-mkdata lexivane_window_tests
    # Statically linked: nothing to ship beside it but Files/.
    for dll in $(x86_64-w64-mingw32-objdump -p "$RELEASE/bin/lexivane.exe" | sed -n 's/.*DLL Name: //p'); do
        case "$(echo "$dll" | tr 'A-Z' 'a-z')" in
        kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | shell32.dll | advapi32.dll | \
            msvcrt.dll | api-ms-win-*) ;;
        *)
            echo "windows.sh: lexivane.exe needs $dll, which Windows does not have" >&2
            exit 1
            ;;
        esac
    done
    echo "lexivane.exe: $(stat -c %s "$RELEASE/bin/lexivane.exe") bytes, only system DLLs;" \
        "Files/: $(du -sh "$RELEASE/bin/Files" | cut -f1)"
    scripts/check-pe-hardening.sh "$RELEASE/bin/lexivane.exe" "$RELEASE/bin/lexivane-lookup.exe" \
        "$RELEASE/bin/lexivane-mkdata.exe"
fi

if wanted window; then
    step "The window under Wine"
    # Last: it ends the persistent server, so the window's desktop opens on the
    # virtual display.
    tests/win32/ui_test.sh "$RELEASE" "$LOGS/window-tests.log"
fi

if wanted install; then
    step "The installer and the ZIP"
    # The installer waits for the programs it starts to end: no server kept
    # running. The installed program is checked by the window test's first
    # case, run on the installed folder, and by the cases that start it as a
    # user does, under a fresh Wine server on a virtual display.
    wineserver -k 2>/dev/null || true
    wineserver -w
    VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$RELEASE/CMakeCache.txt")
    tests/packaging/windows_install_test.sh "$RELEASE" "$VERSION" sh -c '
        wineserver -k 2>/dev/null || true
        wineserver -w
        xvfb-run -a -s "-screen 0 1024x768x24" wine "$0/bin/lexivane_window_tests.exe" \
            --gtest_filter="Window.ListsTheLookupRowsOfHouseInGermanAndRemembersGerman:Installed.*" \
            >"$1" 2>&1
        status=$?
        cat "$1"
        wineserver -k 2>/dev/null || true
        exit $status' "$RELEASE" "$LOGS/installed-window-tests.log"
fi

step "Done"
