#!/bin/bash
# "tyvarin --steckbrief" on the built program without any display: the one-page PDF
# of RANDU and of MINSTD holds the generator's exact values and the verdicts in words,
# every word lies inside the page's margins, and mistakes end with a German message
# and exit status 2.
set -u
programm="$1"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

printf '%s\r\n' 1000 0 1 0 1 0 1 65539 0 2147483648 1 0.5 RANDU > "$arbeit/randu.rnd"
printf '%s\r\n' 1000 0 1 0 1 0 1 16807 0 2147483647 1 0.5 MINSTD > "$arbeit/minstd.rnd"
printf '%s\r\n' 1000 0 1 0 1 0 1 16807 0 2147483647.5 1 0.5 halb > "$arbeit/halb.rnd"

# A4 is 595 x 842 points; the margins are 15 mm (42.5 points).
innerhalb() {
    pdftotext -bbox "$1" - | LC_ALL=C awk '
        /<page / { for (i = 1; i <= NF; i++) { if ($i ~ /^width=/) { gsub(/[^0-9.]/, "", $i); b = $i }
                                             if ($i ~ /^height=/) { gsub(/[^0-9.]/, "", $i); h = $i } } }
        /<word / { n++; split($0, t, "\""); x0 = t[2]; y0 = t[4]; x1 = t[6]; y1 = t[8]
                   if (x0 < 42 || y0 < 42 || x1 > b - 42 || y1 > h - 42) { print "außerhalb:", $0; schlecht = 1 }
                   # No word lies over another: the sections and the foot do not collide.
                   for (i = 1; i < n; i++) {
                       if (x0 < X1[i] - 0.5 && X0[i] < x1 - 0.5 && y0 < Y1[i] - 0.5 && Y0[i] < y1 - 0.5) {
                           print "übereinander:", $0, W[i]; schlecht = 1 } }
                   X0[n] = x0; Y0[n] = y0; X1[n] = x1; Y1[n] = y1; W[n] = $0 }
        END { if (b < 594 || b > 596 || h < 841 || h > 843) { print "keine A4-Seite:", b, h; schlecht = 1 }
              if (n < 100) { print "nur", n, "Wörter"; schlecht = 1 }
              exit schlecht }'
}

# name | file | words that must stand in the text, one per line
pruefen() {
    local name="$1" datei="$2"
    shift 2
    env -u DISPLAY "$programm" --steckbrief "$arbeit/$name.pdf" "$arbeit/$datei" 2> "$arbeit/$name.err"
    local status=$?
    [ $status -eq 0 ] || { falsch "$name: Status $status: $(cat "$arbeit/$name.err")"; return; }
    # Qt's own note on a missing XDG_RUNTIME_DIR is no message of the program.
    ! grep -v XDG_RUNTIME_DIR "$arbeit/$name.err" | grep -q . || falsch "$name: stderr: $(cat "$arbeit/$name.err")"
    [ "$(pdfinfo "$arbeit/$name.pdf" | awk '/^Pages:/ { print $2 }')" = 1 ] || falsch "$name: nicht eine Seite"
    pdftotext -layout "$arbeit/$name.pdf" "$arbeit/$name.txt"
    # pdftotext guesses the blanks between narrow glyphs ("b=0"): compared without them.
    local wort
    tr -d ' ' < "$arbeit/$name.txt" > "$arbeit/$name.ohne"
    for wort in "$@"; do
        grep -qF -- "${wort// /}" "$arbeit/$name.ohne" || falsch "$name: „$wort“ fehlt im Text"
    done
    innerhalb "$arbeit/$name.pdf" >&2 || falsch "$name: Wörter außerhalb der Ränder"
}

pruefen randu randu.rnd "Steckbrief: RANDU" "a = 65539" "M = 2147483648" "M = 2^31" \
    "x(0) = 1" "Periode: 536870912" "ggT(a, M) = 1" "15 Ebenen" "(9, -6, 1)" "durchgefallen" "bestanden" \
    "Urteil" "u(n+1)" "u(n+2)" "Tyvarin 1.0"
pruefen minstd minstd.rnd "Steckbrief: Minimalstandard" "a = 16807" "M = 2147483647" \
    "M ist eine Primzahl" "Periode: 2147483646" "764 Ebenen" "(90, -44, 631)" "bestanden" \
    "keine Ebenen, die sich im Bild trennen lassen" "Tyvarin 1.0"
# Qt takes the C library's locale from the environment; a German one changes no number.
LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 pruefen randu_de randu.rnd "0.09206" "0.658" "4.316e-05" \
    "Schicht 0.5 ≤ u(n+2) ≤ 0.52"
grep -qE '[0-9],[0-9]' "$arbeit/randu_de.txt" && falsch "Dezimalkomma: $(grep -E '[0-9],[0-9]' "$arbeit/randu_de.txt")"

# No number is broken by a blank.
grep -qE '[0-9] [0-9]{3}([^0-9]|$)' "$arbeit/randu.txt" "$arbeit/minstd.txt" &&
    falsch "Zahl mit Leerzeichen: $(grep -hE '[0-9] [0-9]{3}([^0-9]|$)' "$arbeit"/*.txt)"

# Mistakes: the arguments | what stderr must say.
while IFS='|' read -r argumente meldung; do
    # shellcheck disable=SC2086
    env -u DISPLAY "$programm" $argumente > /dev/null 2> "$arbeit/f.err"
    status=$?
    [ $status -eq 2 ] || falsch "$argumente: Status $status statt 2"
    grep -qF "$meldung" "$arbeit/f.err" || falsch "$argumente: „$meldung“ fehlt: $(cat "$arbeit/f.err")"
done <<LISTE
--steckbrief $arbeit/x.pdf|braucht eine Generatordatei
--steckbrief $arbeit/x.pdf $arbeit/fehlt.rnd|lässt sich nicht lesen
--steckbrief $arbeit/x.pdf $arbeit/halb.rnd|Das Feld M
--steckbrief $arbeit/x.pdf $arbeit/randu.rnd $arbeit/minstd.rnd|Nur eine Generatordatei
--steckbrief $arbeit/fehlt/x.pdf $arbeit/randu.rnd|lässt sich nicht schreiben
LISTE
[ ! -e "$arbeit/x.pdf" ] || falsch "ein Fehler schrieb doch eine Datei"

[ $fehler -eq 0 ] && echo "steckbrief_befehl: bestanden"
exit $fehler
