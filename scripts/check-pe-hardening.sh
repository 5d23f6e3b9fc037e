#!/bin/sh
# Checks that Windows programs were linked hardened, from their PE headers:
# DllCharacteristics must hold DYNAMIC_BASE (0x40, --dynamicbase), NX_COMPAT
# (0x100, --nxcompat) and HIGH_ENTROPY_VA (0x20, --high-entropy-va); and,
# where the symbols are still there, the stack protector's __stack_chk_fail
# must be linked in (-fstack-protector-strong).
#   scripts/check-pe-hardening.sh PROGRAM.exe...
# Prints one line per program; exits 1 when one is not hardened.
set -eu
OBJDUMP="${OBJDUMP:-x86_64-w64-mingw32-objdump}"
NM="${NM:-x86_64-w64-mingw32-nm}"
status=0
for program in "$@"; do
    hex=$("$OBJDUMP" -p "$program" | sed -n 's/^DllCharacteristics[[:space:]]*//p')
    if [ -z "$hex" ]; then
        echo "$program: no PE optional header" >&2
        status=1
        continue
    fi
    flags=$((0x$hex))
    missing=""
    [ $((flags & 0x40)) -ne 0 ] || missing="$missing DYNAMIC_BASE"
    [ $((flags & 0x100)) -ne 0 ] || missing="$missing NX_COMPAT"
    [ $((flags & 0x20)) -ne 0 ] || missing="$missing HIGH_ENTROPY_VA"
    symbols=$("$NM" "$program" 2>/dev/null || true)
    if [ -n "$symbols" ] && ! echo "$symbols" | grep -q ' __stack_chk_fail$'; then
        missing="$missing stack-protector"
    fi
    if [ -n "$missing" ]; then
        echo "$(basename "$program"): DllCharacteristics 0x$hex, missing:$missing" >&2
        status=1
    else
        echo "$(basename "$program"): DllCharacteristics 0x$hex, hardened"
    fi
done
exit $status
