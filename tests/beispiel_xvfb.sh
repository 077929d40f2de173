#!/bin/bash
# The real program under Xvfb, driven by real keys and mouse clicks: loads the
# example "RANDU" from the menu "Datei", closes its comment with Return, tabs
# through every control (each generator field loses the focus once), saves with
# Ctrl+S and expects the file to hold the example's ten-digit modulus. Then F1,
# pressed while the count field has the focus, must open the help window.
set -u
programm="$1"
export XDG_RUNTIME_DIR="$(mktemp -d)"
ordner="$(mktemp -d)"
unset QT_QPA_PLATFORM
xvfb=""
pid=""

aufraeumen() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    [ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
    rm -rf "$ordner" "$XDG_RUNTIME_DIR"
}
trap aufraeumen EXIT

fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$fd")"
rm -f "$fd"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cd "$ordner" || exit 1
"$programm" &
pid=$!
fenster=""
for _ in $(seq 100); do
    fenster=$(xdotool search --name '^Tyvarin$' 2>/dev/null | head -n1)
    [ -n "$fenster" ] && break
    sleep 0.1
done
[ -n "$fenster" ] || { echo "Kein Fenster" >&2; exit 1; }
sleep 1
xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus "$fenster"
sleep 0.3

# "Datei" is the first entry of the menu bar; "Beispiele" its third entry, RANDU the second example.
xdotool mousemove --window "$fenster" 15 8 click 1
sleep 0.5
xdotool key Down Down Down Right
sleep 0.4
xdotool key Down Return
sleep 0.8
xdotool key Return # the comment's message box
sleep 0.5
# Alt+W puts the focus on "Tafel wischen", the first stop of the tab order; from
# there 22 Tabs pass txtN, the limits and all generator fields, M included.
xdotool key alt+w
sleep 0.3
for _ in $(seq 22); do
    xdotool key Tab
    sleep 0.05
done
sleep 0.3
xdotool key ctrl+s
sleep 1.2
xdotool type --delay 20 "$ordner/randu.rnd"
xdotool key Return
sleep 1
xdotool key Return # the comment prompt: "kein Kommentar"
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

# F1 from a text box: four Tabs after "Tafel wischen" the count field has the focus.
xdotool windowactivate --sync "$fenster" 2>/dev/null
xdotool key alt+w
sleep 0.3
xdotool key Tab Tab Tab Tab
sleep 0.2
xdotool key F1
for _ in $(seq 50); do
    xdotool search --name 'Anleitung und Theorie' >/dev/null 2>&1 && break
    sleep 0.1
done
if ! xdotool search --name 'Anleitung und Theorie' >/dev/null 2>&1; then
    echo "F1 öffnete keine Hilfe" >&2
    exit 1
fi
echo "Beispiel geladen, zehn Stellen gespeichert, Hilfe geöffnet"
exit 0
