#!/bin/bash
# "Datei > Steckbrief als PDF…" with the real mouse, keys and file dialog on the program
# under Xvfb: RANDU loaded from the command line (without a comment, which a box would
# show), a name typed without its ending, and the page written as "name.pdf" with the
# generator's values.
set -u
programm="$1"
arbeit="$(mktemp -d)"
source "$(dirname "$0")/xvfb_gemeinsam.sh"
aufraeumen() {
    xvfbAufraeumen
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
fehler() { echo "$1" >&2; exit 1; }

printf '%s\r\n' 1000 0 1 0 1 0 1 65539 0 2147483648 1 0.5 'kein Kommentar' > "$arbeit/randu.rnd"
xvfbStarten 1024x768 || fehler "Kein X-Server."
programmStarten "$programm" "$arbeit/randu.rnd" || fehler "Kein Hauptfenster."
sleep 1
zumFenster "$fenster" || fehler "Das Hauptfenster bekommt die Tastatur nicht."

# From the end of "Datei": "Programm beenden", "Tafel als Bild speichern…",
# "Steckbrief als PDF…".
xdotool mousemove 15 9 click 1
sleep 0.7
xdotool key Up Up Up Return
dialog=$(neuerFokus "$fenster") || fehler "Kein Dateidialog."
xdotool type "$arbeit/blatt"
xdotool key Return

for _ in $(seq 150); do
    [ -s "$arbeit/blatt.pdf" ] && pdftotext "$arbeit/blatt.pdf" - > /dev/null 2>&1 && break
    sleep 0.1
done
[ -s "$arbeit/blatt.pdf" ] || fehler "Kein Steckbrief geschrieben: $(ls "$arbeit")"
text="$(pdftotext "$arbeit/blatt.pdf" - | tr -d ' ')"
for wort in "Steckbrief:RANDU" "a=65539" "M=2147483648" "15Ebenen" "durchgefallen"; do
    grep -qF "$wort" <<< "$text" || fehler "„$wort“ fehlt im Steckbrief."
done
echo "Steckbrief als PDF über Maus, Tasten und Dateidialog: in Ordnung."
