#!/bin/sh
# Makes the Windows packages in the cross-build BUILD with cpack and checks
# them as a user would, under Wine (the caller sets WINEPREFIX):
#  - the ZIP holds the program, its Files/ folder and the licence;
#  - the installer installs silently (/S) into a fresh folder, with the
#    Start-menu entry and the uninstaller;
#  - the installed program starts and lists rows: CHECK_COMMAND, when given,
#    runs with LEXIVANE_PROGRAM_FOLDER set to the installed folder's Windows
#    path (ending in a backslash) and must exit 0;
#  - the uninstaller removes what was installed.
# Usage: windows_install_test.sh BUILD VERSION [CHECK_COMMAND...]
set -eu
BUILD=$1
VERSION=$2
shift 2
fail() {
    echo "windows_install_test: $*" >&2
    exit 1
}

cd "$BUILD"
rm -f Lexivane-*-win64*
cpack -G "NSIS;ZIP" >cpack.log 2>&1 || { cat cpack.log; fail "cpack failed"; }
setup=Lexivane-$VERSION-win64-setup.exe
zip=Lexivane-$VERSION-win64.zip
[ -f "$setup" ] || fail "no $setup"
[ -f "$zip" ] || fail "no $zip"
echo "Made $setup ($(du -k "$setup" | cut -f1) KiB) and $zip ($(du -k "$zip" | cut -f1) KiB)"

contents=$(cmake -E tar tf "$zip")
for file in lexivane.exe Files/German.dat Files/English.dat LICENSE; do
    echo "$contents" | grep -q "/$file\$" || fail "$zip holds no $file"
done

target_windows='C:\lexivane-install-test'
target="$WINEPREFIX/drive_c/lexivane-install-test"
rm -rf "$target"
# /D must come last and unquoted, as NSIS reads it.
wine "$setup" /S "/D=$target_windows" </dev/null >/dev/null 2>&1 || fail "the installer failed"
for file in lexivane.exe Files/German.dat Files/English.dat Uninstall.exe; do
    [ -f "$target/$file" ] || fail "the installer put no $file into $target_windows"
done
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Lexivane.lnk' | head -n 1)
[ -n "$shortcut" ] || fail "the installer made no Start-menu entry"
echo "Installed into $target_windows; Start-menu entry ${shortcut#"$WINEPREFIX/"}"

if [ $# -gt 0 ]; then
    LEXIVANE_PROGRAM_FOLDER="$target_windows\\" "$@" || fail "the installed program did not list rows"
    echo "The installed program lists rows"
fi

# The uninstaller copies itself away and returns at once unless told where
# it is (_?=), which also makes it leave itself behind.
wine "$target/Uninstall.exe" /S "_?=$target_windows" </dev/null >/dev/null 2>&1 ||
    fail "the uninstaller failed"
[ ! -e "$target/lexivane.exe" ] || fail "the uninstaller left lexivane.exe"
[ ! -e "$target/Files" ] || fail "the uninstaller left Files"
rm -rf "$target"
echo "Uninstalled"
