#!/bin/bash
# The generator chooser with real keys on the program under Xvfb: "Datei > Zahlen
# exportieren…" by the mouse and the keyboard, Alt+G to the chooser, "Mersenne" typed
# to pick the Mersenne Twister, five numbers in dieharder's format saved through the
# file dialog. The file holds the standard engine's first words from seed 5489.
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

xvfbStarten 1024x768 || fehler "Kein X-Server."
programmStarten "$programm" || fehler "Kein Hauptfenster."
sleep 1
zumFenster "$fenster" || fehler "Das Hauptfenster bekommt die Tastatur nicht."

# From the end of "Datei": "Programm beenden", "Tafel als Bild speichern…",
# "Steckbrief als PDF…", "Zahlen exportieren…".
xdotool mousemove 15 9 click 1
sleep 0.7
xdotool key Up Up Up Up Return
export=$(fensterMitTitel 'Zahlen exportieren') || fehler "Das Fenster \"Zahlen exportieren\" erschien nicht."
zumFenster "$export" || fehler "Das Exportfenster bekommt die Tastatur nicht."
sleep 0.5
# The list searches by the typed beginning of an entry.
xdotool key alt+g
xdotool type --delay 60 Mersenne
sleep 0.5
xdotool key alt+a ctrl+a
xdotool type 5
xdotool key alt+d alt+s
dialog=$(neuerFokus "$fenster" "$export") || fehler "Kein Dateidialog."
xdotool type "$arbeit/mt.txt"
xdotool key Return

for _ in $(seq 100); do
    [ -f "$arbeit/mt.txt" ] && [ "$(tail -n 5 "$arbeit/mt.txt" | wc -l)" = 5 ] && break
    sleep 0.1
done
[ -f "$arbeit/mt.txt" ] || fehler "Keine Datei geschrieben."
sleep 0.5
erwartet=$'3499211612\n581869302\n3890346734\n3586334585\n545404204'
gelesen="$(tail -n 5 "$arbeit/mt.txt")"
[ "$gelesen" = "$erwartet" ] || fehler "Die Datei hält nicht die Wörter von mt19937: $(cat "$arbeit/mt.txt")"
grep -q '^# generator mt19937 (saat = 5489)$' "$arbeit/mt.txt" ||
    fehler "Der Kopf nennt den Generator nicht: $(head -n 3 "$arbeit/mt.txt")"
echo "Zahlen exportieren mit mt19937 über echte Tasten: in Ordnung."
