#!/bin/sh
# Makes the Debian package of the build with cpack, checks its name and that
# dpkg-shlibdeps filled in its dependencies, unpacks it into a temporary
# folder, looks a word up with the unpacked lexivane-lookup (which finds the
# unpacked Files/ folder from bin/), and runs lintian on it, failing on any
# error lintian reports and on programs built without Debian's hardening
# (bound at start, libc calls fortified) when the build has it ("hardened";
# a sanitizer build leaves it out on purpose).
# Usage: deb_test.sh <build-dir> <version> [hardened|plain]
set -eu
build=$1
version=$2
hardening=${3:-hardened}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null)
arch=$(dpkg --print-architecture)
deb="$work/out/lexivane_${version}_${arch}.deb"
[ -f "$deb" ] || { echo "no $deb; made:" >&2; ls "$work/out" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
case "$depends" in
    *libc6*) ;;
    *) echo "dpkg-shlibdeps found no libc6 dependency" >&2; exit 1 ;;
esac

dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/lexivane-lookup" --lang German house | grep -q '^house=' ||
    { echo "the unpacked lexivane-lookup found no house" >&2; exit 1; }

lintian --fail-on error -I "$deb" >"$work/lintian" || { cat "$work/lintian"; exit 1; }
cat "$work/lintian"
if [ "$hardening" = hardened ]; then
    if grep -E ': hardening-no-bindnow ' "$work/lintian" >&2; then
        echo "the packaged programs are not bound at start" >&2
        exit 1
    fi
    # Lintian also names a program whose every libc call is safe as written
    # (the compiler proved the sizes, so nothing is left to check at run
    # time). All programs are compiled with the same flags, so a fortified
    # call in any of them shows the flags were in effect (the lexivane
    # command itself is a script, which objdump passes over).
    fortified=no
    for program in "$work"/root/usr/bin/* "$work"/root/usr/lib/lexivane/lexivane; do
        [ -f "$program" ] && [ ! -L "$program" ] || continue
        if objdump -T "$program" 2>/dev/null | grep -v __stack_chk_fail | grep -q '__[a-z_]*_chk$'; then
            fortified=yes
        fi
    done
    if [ $fortified = no ] && grep -E ': hardening-no-fortify-functions ' "$work/lintian" >&2; then
        echo "the packaged programs are not fortified" >&2
        exit 1
    fi
fi
echo "package $(basename "$deb") works"
