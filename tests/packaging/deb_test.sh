#!/bin/sh
# Makes the Debian package of the build with cpack, checks its name and that
# dpkg-shlibdeps filled in its dependencies, unpacks it into a temporary
# folder, looks a word up with the unpacked lexivane-lookup (which finds the
# unpacked Files/ folder from bin/), and runs lintian on it, failing on any
# error lintian reports and on the informational tags of programs built
# without Debian's hardening (bind now, fortified functions) when the build
# has it ("hardened"; a sanitizer build leaves it out on purpose).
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
if [ "$hardening" = hardened ] &&
    grep -E ': hardening-no-(bindnow|fortify-functions) ' "$work/lintian" >&2; then
    echo "the packaged programs are not hardened" >&2
    exit 1
fi
echo "package $(basename "$deb") works"
