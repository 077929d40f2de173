#!/bin/bash
# The command line's statistical part on the built program, without a display:
# the CSV of a battery, the number formats byte for byte, and German errors with
# exit status 2.
set -u
programm="$1"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=

printf '%s\r\n' 10 0 1 0 1 0 1 16807 0 2147483647 12345 0.5 MINSTD > "$arbeit/minstd.rnd"
printf '%s\r\n' 10 0 1 0 1 0 1 16807 0 2147483647.5 12345 0.5 halb > "$arbeit/halb.rnd"

# The classroom battery as CSV: the header, then one line per statistic, '.' as point.
"$programm" --tests --csv "$arbeit/minstd.rnd" > "$arbeit/u.csv" 2> "$arbeit/u.err"
status=$?
[ $status -eq 0 ] || falsch "--tests --csv endete mit $status: $(cat "$arbeit/u.err")"
[ ! -s "$arbeit/u.err" ] || falsch "--csv schrieb auf stderr: $(cat "$arbeit/u.err")"
[ "$(head -1 "$arbeit/u.csv")" = "Nr;Test;Statistik;Wert;p-Wert" ] || falsch "Kopfzeile: $(head -1 "$arbeit/u.csv")"
grep -q '^[0-9]*;Geburtstagsabstände;Poisson;34;' "$arbeit/u.csv" ||
    falsch "MINSTD sollte 34 Abstände zählen: $(cat "$arbeit/u.csv")"
if grep -v '^Nr;' "$arbeit/u.csv" | grep -qv '^[0-9]*;[^;]*;[^;]*;[-0-9.e+]*;[-0-9.e+]*$'; then
    falsch "Zeilen außerhalb der Form: $(cat "$arbeit/u.csv")"
fi

# Numbers out: MINSTD's x(1) = 207482415, u·2^32 = 414964830 = 0x18bbdc5e … little-endian.
[ "$("$programm" --zahlen 1 --format roh32 "$arbeit/minstd.rnd" | od -An -tx1 | tr -d ' \n')" = 5edcbb18 ] ||
    falsch "roh32: $("$programm" --zahlen 1 --format roh32 "$arbeit/minstd.rnd" | od -An -tx1)"
erwartet=$'0.09661652850760917\n0.83399462738726038'
[ "$("$programm" --zahlen 2 --format text "$arbeit/minstd.rnd")" = "$erwartet" ] ||
    falsch "text: $("$programm" --zahlen 2 --format text "$arbeit/minstd.rnd")"
"$programm" --zahlen 2 --format dieharder "$arbeit/minstd.rnd" | grep -v '^#' > "$arbeit/d.txt"
[ "$(cat "$arbeit/d.txt")" = $'type: d\ncount: 2\nnumbit: 32\n414964830\n3581979649' ] ||
    falsch "dieharder: $(cat "$arbeit/d.txt")"
# Without end, stopped by the reader: quietly, status 0.
"$programm" --zahlen 0 --format text "$arbeit/minstd.rnd" 2> "$arbeit/z.err" | head -3 > /dev/null
[ "${PIPESTATUS[0]}" -eq 0 ] && [ ! -s "$arbeit/z.err" ] || falsch "Abbruch durch die Pipe: ${PIPESTATUS[0]} $(cat "$arbeit/z.err")"

# Errors: German, on stderr, status 2, nothing on stdout.
pruefeFehler() {
    local muster="$1"; shift
    "$programm" "$@" > "$arbeit/f.out" 2> "$arbeit/f.err"
    local s=$?
    [ $s -eq 2 ] || falsch "$* endete mit $s statt 2"
    [ ! -s "$arbeit/f.out" ] || falsch "$* schrieb auf stdout"
    grep -q "$muster" "$arbeit/f.err" || falsch "$*: erwartet „$muster“, bekam „$(cat "$arbeit/f.err")“"
}
pruefeFehler 'unbekannte Option „--schnell“' --tests --schnell "$arbeit/minstd.rnd"
pruefeFehler '„standard“ oder „unterricht“' --tests --batterie gross "$arbeit/minstd.rnd"
pruefeFehler 'Es fehlt die Generatordatei' --tests
pruefeFehler 'lässt sich nicht lesen' --tests "$arbeit/fehlt.rnd"
pruefeFehler 'Das Feld M hält „2147483647.5“' --tests "$arbeit/halb.rnd"
pruefeFehler 'braucht eine Anzahl größer als 0' --zahlen 0 --format dieharder "$arbeit/minstd.rnd"
pruefeFehler 'schließen einander aus' --tests --zahlen 5 "$arbeit/minstd.rnd"
pruefeFehler 'eine ganze Zahl ab 0' --zahlen -5 "$arbeit/minstd.rnd"
exit $fehler
