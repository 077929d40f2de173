#!/bin/bash
# A real peer: the stream of the command line's number export, piped into Debian's
# dieharder (raw 32-bit words on standard input, -g 200). RANDU's exported bit 0 is
# always 0 (u = x/2^31, so floor(u·2^32) is even) and its bit 1 always 1: the bit
# distribution test must fail it and pass "intern" (WEAK counts as passed). The
# export runs without end and must stop quietly when dieharder closes the pipe.
set -u
programm="$1"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

command -v dieharder > /dev/null || { echo "dieharder fehlt (scripts/setup.sh installiert es)." >&2; exit 1; }
# Without a display: the command line must not need one.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=

# a, b, M, start in lines 8 to 11, the seed in line 12 (Windows-1252, CR LF).
printf '%s\r\n' 10 0 1 0 1 0 1 65539 0 2147483648 12345 0.5 RANDU > "$arbeit/randu.rnd"
printf '%s\r\n' 10 0 1 0 1 0 1 3 7 23 1 1 intern > "$arbeit/intern.rnd"

# Prints dieharder's verdict (PASSED, WEAK or FAILED) for one generator file.
urteil() {
    local datei="$1"; shift
    timeout 240 "$programm" --zahlen 0 --format roh32 "$@" "$datei" 2> "$arbeit/export.err" |
        timeout 200 dieharder -g 200 -d 200 -n 1 > "$arbeit/dieharder.out" 2>&1
    local status=("${PIPESTATUS[@]}")
    [ "${status[0]}" -eq 0 ] || falsch "der Export endete mit ${status[0]} statt 0: $(cat "$arbeit/export.err")"
    [ "${status[1]}" -eq 0 ] || falsch "dieharder endete mit ${status[1]}"
    grep -o 'PASSED\|WEAK\|FAILED' "$arbeit/dieharder.out" | tail -1
}

r=$(urteil "$arbeit/randu.rnd")
echo "RANDU: $r"
[ "$r" = FAILED ] || falsch "RANDU sollte durchfallen, dieharder sagt „$r“"
i=$(urteil "$arbeit/intern.rnd" --generator intern)
echo "intern: $i"
[ "$i" = PASSED ] || [ "$i" = WEAK ] || falsch "intern sollte bestehen, dieharder sagt „$i“"
exit $fehler
