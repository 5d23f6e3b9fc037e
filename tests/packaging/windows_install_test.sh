#!/bin/sh
# Makes the Windows packages in the cross-build BUILD with cpack and checks
# them as a user would, under Wine (the caller sets WINEPREFIX):
#  - the ZIP holds the program, its Files/ folder, README.txt and LICENSE.txt;
#  - the installer installs silently (/S /DESKTOP) into a fresh folder, with
#    the Start-menu and desktop shortcuts, no uninstall shortcut, and one
#    uninstall entry that names the folder and the size;
#  - the installed program starts: CHECK_COMMAND, when given, runs with
#    LEXIVANE_PROGRAM_FOLDER set to the installed folder's Windows path
#    (ending in a backslash), LEXIVANE_START_MENU_SHORTCUT to the shortcut's
#    and LEXIVANE_INSTALLER to the installer's, and must exit 0 (the window
#    tests list rows there, start the program through the shortcut and run
#    the installer through its pages to the finish page's run step);
#  - a silent install into another folder removes the first copy wholly;
#  - the uninstaller removes everything of the installer's and keeps the
#    user's settings.
# Usage: windows_install_test.sh BUILD VERSION [CHECK_COMMAND...]
set -eu
BUILD=$1
VERSION=$2
shift 2
fail() {
    echo "windows_install_test: $*" >&2
    exit 1
}
# Waits, up to two minutes, for every program in the prefix to end: the
# uninstaller runs on from a copy of itself after its first process ended.
settle() {
    timeout 120 wineserver -w || fail "Wine programs still running after $1"
}
key_exists() {
    wine reg query "$1" </dev/null >/dev/null 2>&1
}
# The data of one registry value, as `reg query` prints it.
value_of() {
    wine reg query "$1" /v "$2" </dev/null 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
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
for file in lexivane.exe Files/German.dat Files/English.dat LICENSE.txt README.txt; do
    echo "$contents" | grep -q "/$file\$" || fail "$zip holds no $file"
done

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexivane'
vendor_key='HKLM\Software\The Lexivane developers'
user_key='HKCU\Software\Lexivane'
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
desktop="$WINEPREFIX/drive_c/users/Public/Desktop"
first_windows='C:\lexivane-install-test'
first="$WINEPREFIX/drive_c/lexivane-install-test"
second_windows='C:\LexiSilent'
second="$WINEPREFIX/drive_c/LexiSilent"
rm -rf "$first" "$second" "$start_menu/Lexivane.lnk" "$desktop/Lexivane.lnk"
wine reg delete "$uninstall_key" /f </dev/null >/dev/null 2>&1 || true

# /D must come last and unquoted, as NSIS reads it.
wine "$setup" /S /DESKTOP "/D=$first_windows" </dev/null >/dev/null 2>&1 ||
    fail "the installer failed"
settle "the install"
for file in lexivane.exe lexivane-lookup.exe Files/German.dat Files/English.dat \
    README.txt LICENSE.txt Uninstall.exe; do
    [ -f "$first/$file" ] || fail "the installer put no $file into $first_windows"
done
[ -f "$start_menu/Lexivane.lnk" ] || fail "the installer made no Start-menu entry"
[ -f "$desktop/Lexivane.lnk" ] || fail "/DESKTOP made no desktop shortcut"
if find "$WINEPREFIX/drive_c" -path '*Start Menu*' -iname 'Uninstall*.lnk' | grep -q .; then
    fail "the installer put an uninstall shortcut into the Start menu"
fi
[ "$(value_of "$uninstall_key" InstallLocation)" = "$first_windows" ] ||
    fail "the uninstall entry does not name $first_windows"
size=$(value_of "$uninstall_key" EstimatedSize)
[ -n "$size" ] && [ "$((size))" -gt 1000 ] || fail "the uninstall entry's size is '$size'"
! key_exists "$vendor_key" || fail "the installer made $vendor_key"
echo "Installed into $first_windows ($((size)) KiB) with Start-menu and desktop shortcuts"

if [ $# -gt 0 ]; then
    LEXIVANE_PROGRAM_FOLDER="$first_windows\\" \
        LEXIVANE_START_MENU_SHORTCUT="$(winepath -w "$start_menu/Lexivane.lnk")" \
        LEXIVANE_INSTALLER="$(winepath -w "$PWD/$setup")" "$@" ||
        fail "the installed program did not start or list rows"
    echo "The installed program starts from the Start menu and the finish page, and lists rows"
    [ -f "$first/lexivane.exe" ] && [ -f "$first/Uninstall.exe" ] ||
        fail "the install over the first one left no program in $first_windows"
fi

# The user's settings are the program's, not the installer's.
wine reg add "$user_key" /v Language /d German /f </dev/null >/dev/null 2>&1
wine "$setup" /S "/D=$second_windows" </dev/null >/dev/null 2>&1 ||
    fail "the install into a second folder failed"
settle "the second install"
[ -f "$second/lexivane.exe" ] || fail "the second install put no lexivane.exe into $second_windows"
[ ! -e "$first" ] || fail "the install into $second_windows left $(ls "$first" | tr '\n' ' ')in $first_windows"
[ "$(value_of "$uninstall_key" InstallLocation)" = "$second_windows" ] ||
    fail "the uninstall entry does not name $second_windows"
echo "A second install into $second_windows removed the first"

wine "$second/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || fail "the uninstaller failed"
settle "the uninstaller"
[ ! -e "$second" ] || fail "the uninstaller left $(ls "$second" | tr '\n' ' ')in $second_windows"
[ ! -e "$start_menu/Lexivane.lnk" ] || fail "the uninstaller left the Start-menu entry"
[ ! -e "$desktop/Lexivane.lnk" ] || fail "the uninstaller left the desktop shortcut"
! key_exists "$uninstall_key" || fail "the uninstaller left $uninstall_key"
! key_exists "$vendor_key" || fail "the uninstaller left $vendor_key"
[ "$(value_of "$user_key" Language)" = German ] || fail "the uninstaller took the user's settings"
echo "Uninstalled; the user's settings stayed"
