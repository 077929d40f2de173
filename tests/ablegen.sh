#!/bin/bash
# Drags files onto the real program under Xvfb, with a real X11 drag from a
# second program (tests/ziehquelle.cpp): a UTF-16 generator file dropped on a
# board loads, is copied and not moved; a text file dropped on the M field is
# ignored, and the field keeps its text. A save through the menu, which starts
# in the dropped file's folder, shows what the fields hold.
#   ablegen.sh TYVARIN ZIEHQUELLE
set -u
programm="$1"; quelle="$2"
ordner="$(mktemp -d)"
source "$(dirname "$0")/xvfb_gemeinsam.sh"
aufraeumen() {
    xvfbAufraeumen
    rm -rf "$ordner"
}
trap aufraeumen EXIT
xvfbStarten 1024x768 || { echo "Kein X-Server." >&2; exit 1; }

printf '200\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n5\r\n1\r\n97\r\n 3\r\n0.5\r\nkein Kommentar\r\n' > "$ordner/erwartet.rnd"
{ printf '\xff\xfe'; iconv -f ASCII -t UTF-16LE "$ordner/erwartet.rnd"; } > "$ordner/gen.rnd"
cp "$ordner/erwartet.rnd" "$ordner/text.txt"

programmStarten "$programm" || { echo "Kein Fenster." >&2; exit 1; }
sleep 1

# Drags from the source window to the point (x, y) in small steps; prints the
# source's answer.
ziehen() {
    local x=$1 y=$2; shift 2
    "$quelle" "$@" > "$ordner/quelle.log" 2>&1 &
    local q=$!
    for _ in $(seq 50); do xdotool search --name '^Ziehquelle$' >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
    xdotool mousemove 940 720; sleep 0.3
    xdotool mousedown 1; sleep 0.3
    for s in $(seq 10); do
        xdotool mousemove $((940 + (x - 940) * s / 10)) $((720 + (y - 720) * s / 10))
        sleep 0.1
    done
    sleep 0.5
    xdotool mouseup 1
    sleep 1.5
    kill $q 2>/dev/null; wait $q 2>/dev/null
    cat "$ordner/quelle.log"
}

fehler=0
# The board picQuadrat(0), then the M field.
antwort=$(ziehen 150 200 "$ordner/gen.rnd")
[ "$antwort" = "Ergebnis 1" ] || { echo "Generatordatei: $antwort statt Ergebnis 1 (kopiert)" >&2; fehler=1; }
[ -f "$ordner/gen.rnd" ] || { echo "Die abgelegte Datei ist weg." >&2; fehler=1; }
antwort=$(ziehen 850 637 "$ordner/text.txt")
[ "$antwort" = "Ergebnis 0" ] || { echo "Textdatei: $antwort statt Ergebnis 0 (ignoriert)" >&2; fehler=1; }

xdotool windowfocus "$fenster"; sleep 0.5
xdotool key ctrl+s
dateidialog=$(neuerFokus "$fenster") || echo "Kein Dateidialog." >&2
sleep 0.5
xdotool type aus; xdotool key Return
neuerFokus "$fenster" "$dateidialog" >/dev/null || echo "Keine Frage nach dem Kommentar." >&2
sleep 0.5
xdotool key Return
for _ in $(seq 50); do [ -s "$ordner/aus.rnd" ] && break; sleep 0.1; done
sleep 0.2
if ! cmp -s "$ordner/aus.rnd" "$ordner/erwartet.rnd"; then
    echo "Gespeichert wurde nicht, was die abgelegte Datei enthielt:" >&2
    od -c "$ordner/aus.rnd" >&2 2>/dev/null || echo "(keine Datei $ordner/aus.rnd)" >&2
    fehler=1
fi
exit $fehler
