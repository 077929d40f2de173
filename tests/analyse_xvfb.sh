#!/bin/bash
# The menu "Analyse" on the real program under Xvfb, by mouse and keys: a click on the
# menu, arrow keys and Return choose "Periode (Theorie)", whose report must then stand
# on the active board (top left) in the board's navy; "Ebenen einzeichnen" without a
# plot puts its line at the board's bottom left, in navy and without a white box; "Bitmuster" and
# "Zyklusgraph" draw on the board.
set -u
programm="$1"
ordner=$(mktemp -d)
source "$(dirname "$0")/xvfb_gemeinsam.sh"
aufraeumen() {
    xvfbAufraeumen
    rm -rf "$ordner"
}
trap aufraeumen EXIT
xvfbStarten 1024x768 || { echo "Kein X-Server." >&2; exit 1; }
programmStarten "$programm" || { echo "Kein Fenster." >&2; exit 1; }
sleep 1

# Navy pixels (the board's drawing colour) and white ones in a region of the screen.
farben() {
    import -window root "$ordner/bild.png"
    convert "$ordner/bild.png" -crop "$1" +repage -format %c histogram:info:-
}

# Waits up to five seconds for a colour in a region: a busy machine draws late.
zeigt() {
    for _ in $(seq 10); do
        farben "$1" | grep -qi "$2" && return 0
        sleep 0.5
    done
    return 1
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
zeigt 300x290+10+58 '#000080' || { echo "Kein Bericht auf der Tafel." >&2; exit 1; }
eintrag 3
zeigt 200x15+10+336 '#000080' || { echo "Keine Zeile unten links." >&2; exit 1; }
if farben 200x15+10+336 | grep -qi '#FFFFFF'; then
    echo "Weißer Kasten unten links." >&2
    exit 1
fi
# "Bitmuster" of the start settings (M = 23, five bits): light and dark bands on the
# board, beneath its heading; "Zyklusgraph" draws the way of the start value in red.
eintrag 4
zeigt 290x200+15+100 '#FFFFFF' || { echo "Kein Bitmuster auf der Tafel." >&2; exit 1; }
zeigt 290x200+15+100 '#000080' || { echo "Bitmuster ohne dunkle Bits." >&2; exit 1; }
eintrag 5
zeigt 300x250+10+75 '#DC0000' || { echo "Kein roter Weg im Zyklusgraph." >&2; exit 1; }
echo "Analyse: Bericht und Zeile gesehen, Bitmuster und Zyklusgraph gezeichnet"
exit 0
