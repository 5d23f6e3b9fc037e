#!/bin/sh
# Installs the build into a temporary prefix, checks the installed layout,
# validates the menu entry and the AppStream description, looks a word up
# with the installed lexivane-lookup, and starts the program through its
# launcher (via a symbolic link, as a desktop might) to see that it runs and
# holds its running-program marker.
# Usage: install_test.sh <build-dir>
set -eu
build=$1
prefix=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$prefix" "$runtime"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in lib/lexivane/lexivane bin/lexivane share/applications/lexivane.desktop \
         share/icons/hicolor/scalable/apps/lexivane.svg \
         share/icons/hicolor/16x16/apps/lexivane.png \
         share/icons/hicolor/24x24/apps/lexivane.png \
         share/icons/hicolor/32x32/apps/lexivane.png \
         share/icons/hicolor/48x48/apps/lexivane.png \
         share/icons/hicolor/128x128/apps/lexivane.png \
         bin/lexivane-lookup bin/lexivane-mkdata \
         share/man/man1/lexivane.1.gz share/man/man1/lexivane-lookup.1.gz \
         share/man/man1/lexivane-mkdata.1.gz \
         share/doc/lexivane/LICENSE share/doc/lexivane/README.md \
         share/metainfo/org.example.lexivane.metainfo.xml; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
ls "$prefix"/lib/lexivane/Files/*.dat >/dev/null || { echo "no definitions files" >&2; exit 1; }
grep -q '^Exec=lexivane$' "$prefix/share/applications/lexivane.desktop"
desktop-file-validate "$prefix/share/applications/lexivane.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.lexivane.metainfo.xml"
"$prefix/bin/lexivane-lookup" --lang German house | grep -q '^house=' ||
    { echo "the installed lexivane-lookup found no house" >&2; exit 1; }

ln -s "$prefix/bin/lexivane" "$runtime/launcher"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime "$runtime/launcher" &
pid=$!
tries=0
until [ -e "$runtime/LexivaneMtx" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || { echo "the installed program did not start" >&2; kill "$pid"; exit 1; }
    sleep 0.1
done
kill "$pid"
# Before its event loop runs, the program ends at the signal's default
# action (143); once it runs, it ends as at the session's end (0). A loaded
# machine gives either.
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 143 ] ||
    { echo "the installed program ended with $status" >&2; exit 1; }
# Ended either way, the program leaves its marker file to the system: the
# file may stay, but nothing may hold it.
flock -n -x "$runtime/LexivaneMtx" true || { echo "marker still held" >&2; exit 1; }
echo "installed layout works"
