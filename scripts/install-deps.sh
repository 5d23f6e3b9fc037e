#!/bin/sh
# Installs the Debian packages Lexivane needs to build, test and run, and the
# dictionaries its full data is compiled from. Installs only what is missing.
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-svg-dev libqt6svg6-dev libgl-dev
libgtest-dev libbenchmark-dev zlib1g-dev libsqlite3-dev
xvfb xauth fonts-dejavu-core
dict-freedict-eng-deu dict-freedict-eng-fra dict-freedict-eng-nld
dict-freedict-eng-ita dict-freedict-eng-spa dict-freedict-eng-por
wordnet-base"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing:$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
