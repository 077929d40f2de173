#!/bin/bash
# The real program under Xvfb, driven by real keys and mouse clicks: loads the
# example "RANDU" from the menu "Datei", closes its comment with Return, clicks
# from the field M to the field a and back (M loses the focus), saves with Ctrl+S
# and expects the file to hold the example's ten-digit modulus. Then F1, pressed
# while the field M has the focus, must open the help window.
set -u
programm="$1"
ordner="$(mktemp -d)"
source "$(dirname "$0")/xvfb_gemeinsam.sh"

aufraeumen() {
    xvfbAufraeumen
    rm -rf "$ordner"
}
trap aufraeumen EXIT

xvfbStarten 1280x1024 || { echo "Kein X-Server" >&2; exit 1; }

cd "$ordner" || exit 1
programmStarten "$programm" || { echo "Kein Fenster" >&2; exit 1; }
sleep 1
zumFenster "$fenster" || { echo "Das Fenster bekommt die Tastatur nicht" >&2; exit 1; }

# "Datei" is the first entry of the menu bar; "Beispiele" its third entry, RANDU the second example.
xdotool mousemove --window "$fenster" 15 8 click 1
sleep 0.5
xdotool key Down Down Down Right
sleep 0.4
xdotool key Down Return
# The example's comment in its message box.
box=$(neuerFokus "$fenster") || { echo "Kein Kommentar zum Beispiel" >&2; exit 1; }
xdotool key Return
geschlossen "$box"
# The layout fills the 1280 x 1024 screen the same way each time: the field M
# stands at (1069, 844), the field a at (1069, 766). Clicking M and then a, twice,
# makes the loaded modulus lose the focus twice.
zumFenster "$fenster"
for _ in 1 2; do
    xdotool mousemove 1069 844 click 1
    sleep 0.2
    xdotool mousemove 1069 766 click 1
    sleep 0.2
done
xdotool key ctrl+s
dialog=$(neuerFokus "$fenster") || { echo "Kein Dialog zum Speichern" >&2; exit 1; }
xdotool type --delay 20 "$ordner/randu.rnd"
xdotool key Return
# The comment prompt: "kein Kommentar".
neuerFokus "$fenster" "$dialog" >/dev/null || { echo "Keine Frage nach dem Kommentar" >&2; exit 1; }
xdotool key Return
for _ in $(seq 50); do [ -s "$ordner/randu.rnd" ] && break; sleep 0.1; done
if [ ! -s "$ordner/randu.rnd" ]; then
    echo "Keine Datei gespeichert" >&2
    exit 1
fi
zeilen=$(tr -d '\r' <"$ordner/randu.rnd" | sed -n '8,11p' | tr '\n' ' ')
if [ "$zeilen" != "65539 0 2147483648 1 " ]; then
    echo "Gespeichert wurde a, b, M, Start = $zeilen" >&2
    exit 1
fi

# F1 while the field M has the focus.
zumFenster "$fenster"
xdotool mousemove 1069 844 click 1
sleep 0.3
xdotool key F1
for _ in $(seq 50); do
    xdotool search --onlyvisible --name 'Anleitung und Theorie' >/dev/null 2>&1 && break
    sleep 0.1
done
if ! xdotool search --onlyvisible --name 'Anleitung und Theorie' >/dev/null 2>&1; then
    echo "F1 öffnete keine Hilfe" >&2
    exit 1
fi
echo "Beispiel geladen, zehn Stellen gespeichert, Hilfe geöffnet"
exit 0
