#!/bin/sh
# Starts Lexivane from its installed folder, where its definitions files lie
# in Files/ beside the executable.
here=$(dirname "$(readlink -f "$0")")
exec "$here/../lib/lexivane/lexivane" "$@"
