#!/bin/bash
# The menu "Analyse" on the real program under Xvfb, by mouse and keys: a click on the
# menu, arrow keys and Return choose "Periode (Theorie)", whose report must then stand
# on the active board (top left) in the board's navy; "Ebenen einzeichnen" without a
# plot puts its line on a white box at the board's bottom left.
set -u
programm="$1"
export XDG_RUNTIME_DIR="$(mktemp -d)"
unset QT_QPA_PLATFORM
ordner=$(mktemp -d)
fd="$ordner/anzeige"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
xvfb=$!
pid=""
aufraeumen() {
    [ -n "$pid" ] && { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$ordner"
}
trap aufraeumen EXIT
for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$fd")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$programm" &
pid=$!
fenster=""
for _ in $(seq 100); do
    fenster=$(xdotool search --name '^Tyvarin$' 2>/dev/null | head -n1)
    [ -n "$fenster" ] && break
    sleep 0.1
done
[ -n "$fenster" ] || { echo "Kein Fenster." >&2; exit 1; }
sleep 1

# Navy pixels (the board's drawing colour) and white ones in a region of the screen.
farben() {
    import -window root "$ordner/bild.png"
    convert "$ordner/bild.png" -crop "$1" +repage -format %c histogram:info:-
}

eintrag() {
    xdotool mousemove 128 9 click 1
    sleep 0.5
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    sleep 0.7
}

[ "$(farben 300x290+10+58 | grep -ci '#000080')" -eq 0 ] || { echo "Tafel nicht leer." >&2; exit 1; }
eintrag 2
farben 300x290+10+58 | grep -qi '#000080' || { echo "Kein Bericht auf der Tafel." >&2; exit 1; }
eintrag 3
farben 200x15+10+336 | grep -qi '#FFFFFF' || { echo "Keine Zeile unten links." >&2; exit 1; }
echo "Analyse: Bericht und Zeile gesehen"
exit 0
