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

# A family without a file: the Mersenne Twister's first words as dieharder reads them,
# the classroom battery on MRG32k3a, and the list of the generators.
"$programm" --generator mt19937 --zahlen 5 --format dieharder 2> "$arbeit/mt.err" | grep -v '^#' > "$arbeit/mt.txt"
[ "$(cat "$arbeit/mt.txt")" = $'type: d\ncount: 5\nnumbit: 32\n3499211612\n581869302\n3890346734\n3586334585\n545404204' ] ||
    falsch "mt19937: $(cat "$arbeit/mt.txt") $(cat "$arbeit/mt.err")"
[ "$("$programm" --zahlen 2 --format text --generator mittelquadrat --parameter k=4 --parameter x0=6100)" = $'0.20999999999999999\n0.40999999999999998' ] ||
    falsch "mittelquadrat: $("$programm" --zahlen 2 --format text --generator mittelquadrat --parameter k=4 --parameter x0=6100 2>&1)"
"$programm" --tests --csv --generator mrg32k3a > "$arbeit/mrg.csv" 2> "$arbeit/mrg.err"
status=$?
[ $status -eq 0 ] && [ "$(head -1 "$arbeit/mrg.csv")" = "Nr;Test;Statistik;Wert;p-Wert" ] && [ "$(wc -l < "$arbeit/mrg.csv")" -gt 5 ] ||
    falsch "--tests --generator mrg32k3a: $status $(head -3 "$arbeit/mrg.csv") $(cat "$arbeit/mrg.err")"
# The battery "Lineare Strukturen": the Mersenne Twister's bit stops jumping (the
# count of jumps fails), its 1000 x 1000 matrices keep their rank.
"$programm" --tests --batterie linear --csv --generator mt19937 > "$arbeit/lin.csv" 2> "$arbeit/lin.err"
status=$?
[ $status -eq 0 ] && [ "$(wc -l < "$arbeit/lin.csv")" -eq 6 ] &&
    grep -q '^1;Lineare Komplexität;Sprünge, normal;-163\.9[0-9]*;' "$arbeit/lin.csv" &&
    grep -q '^5;Matrixrang;Chi-Quadrat, asymptotisch;' "$arbeit/lin.csv" ||
    falsch "--batterie linear: $status $(cat "$arbeit/lin.csv") $(cat "$arbeit/lin.err")"
"$programm" --generatoren > "$arbeit/liste.txt" 2> "$arbeit/liste.err"
status=$?
[ $status -eq 0 ] && [ ! -s "$arbeit/liste.err" ] || falsch "--generatoren endete mit $status: $(cat "$arbeit/liste.err")"
for name in linear intern mrg mrg32k3a wichmann-hill lfib ranlux24-base ranlux48-base inversiv \
    xorshift32 lfsr113 mt19937 mt19937-64 xoshiro256ss mittelquadrat; do
    grep -q "^$name – " "$arbeit/liste.txt" || falsch "--generatoren nennt $name nicht"
done
grep -q 'saat: Saat, 0 bis 4294967295, Vorgabe 5489' "$arbeit/liste.txt" || falsch "--generatoren: Parameter von mt19937 fehlen"

# Errors: German, on stderr, status 2, nothing on stdout.
pruefeFehler() {
    local muster="$1"; shift
    "$programm" "$@" > "$arbeit/f.out" 2> "$arbeit/f.err"
    local s=$?
    [ $s -eq 2 ] || falsch "$* endete mit $s statt 2"
    [ ! -s "$arbeit/f.out" ] || falsch "$* schrieb auf stdout"
    grep -q -e "$muster" "$arbeit/f.err" || falsch "$*: erwartet „$muster“, bekam „$(cat "$arbeit/f.err")“"
}
pruefeFehler 'Unbekannte Option „--schnell“' --tests --schnell "$arbeit/minstd.rnd"
pruefeFehler '„standard“, „unterricht“ oder „linear“' --tests --batterie gross "$arbeit/minstd.rnd"
pruefeFehler 'Es fehlt die Generatordatei' --tests
pruefeFehler 'lässt sich nicht lesen' --tests "$arbeit/fehlt.rnd"
pruefeFehler 'Das Feld M hält „2147483647.5“' --tests "$arbeit/halb.rnd"
# "intern" needs only the seed: a field that holds no whole number does not stop it,
# a file that is no generator file does.
printf '%s\r\n' nur drei Zeilen > "$arbeit/kurz.rnd"
pruefeFehler 'ist keine vollständige Generatordatei' --zahlen 1 --generator intern "$arbeit/kurz.rnd"
"$programm" --zahlen 1 --format text --generator intern "$arbeit/halb.rnd" > "$arbeit/i.out" 2> "$arbeit/i.err" ||
    falsch "intern mit halbem M: $(cat "$arbeit/i.err")"
[ -s "$arbeit/i.out" ] || falsch "intern mit halbem M schrieb nichts"
pruefeFehler 'braucht eine Anzahl größer als 0' --zahlen 0 --format dieharder "$arbeit/minstd.rnd"
pruefeFehler 'schließen einander aus' --tests --zahlen 5 "$arbeit/minstd.rnd"
pruefeFehler 'eine ganze Zahl ab 0' --zahlen -5 "$arbeit/minstd.rnd"
pruefeFehler '--generator erwartet „linear“, „intern“ oder einen Namen' --zahlen 5 --generator twister
pruefeFehler 'erwartet eine ganze Zahl von 0 bis 4294967295, nicht „zwei“' --zahlen 5 --generator mt19937 --parameter saat=zwei
pruefeFehler 'hat keinen Parameter „seed“' --zahlen 5 --generator mt19937 --parameter seed=2
pruefeFehler 'p = 1000 ist keine Primzahl' --tests --generator inversiv --parameter p=1000
pruefeFehler 'braucht keine Generatordatei' --zahlen 5 --generator mt19937 "$arbeit/minstd.rnd"
pruefeFehler '--parameter gilt nur' --zahlen 5 --generator linear --parameter a=3 "$arbeit/minstd.rnd"
pruefeFehler 'liest keine Datei' --generatoren "$arbeit/minstd.rnd"
pruefeFehler 'Die Option „--csv“ nimmt keinen Wert' --tests --csv=nein "$arbeit/minstd.rnd"
pruefeFehler 'Die Option „--batterie“ steht zweimal da' --tests --batterie linear --batterie linear "$arbeit/minstd.rnd"
# Help and version answer whatever else stands on the line.
for vorrang in --help --version; do
    "$programm" "$vorrang" --tests --schnell "$arbeit/minstd.rnd" > "$arbeit/v.out" 2> "$arbeit/v.err"
    status=$?
    [ $status -eq 0 ] && [ -s "$arbeit/v.out" ] && [ ! -s "$arbeit/v.err" ] ||
        falsch "$vorrang --tests: $status $(cat "$arbeit/v.err")"
done
exit $fehler
