#!/bin/bash
# The window "Statistische Tests" on the real program under Xvfb, by mouse and keys:
# "Analyse" by a click, its entry second from the end by arrow keys and Return; Alt+S starts the
# classroom battery on the start settings (M = 23 fails every test), whose rows must
# turn red in the window; Alt+K copies the results to the X clipboard; Ctrl+E in the
# main window ends the program with the tool window open.
set -u
programm="$1"
ordner=$(mktemp -d)
source "$(dirname "$0")/xvfb_gemeinsam.sh"
aufraeumen() {
    xvfbAufraeumen
    rm -rf "$ordner"
}
trap aufraeumen EXIT
xvfbStarten 1280x900 || { echo "Kein X-Server." >&2; exit 1; }
programmStarten "$programm" || { echo "Kein Fenster." >&2; exit 1; }
sleep 1

xdotool mousemove 128 9 click 1
sleep 0.7
xdotool key Up Up Return
statistik=$(fensterMitTitel 'Statistische Tests') || {
    echo "Das Fenster \"Statistische Tests\" erschien nicht." >&2
    exit 1
}
zumFenster "$statistik"
xdotool key alt+s

# The red of a failed row, somewhere in the tool window; a busy machine draws late.
rot=""
for _ in $(seq 40); do
    import -window root "$ordner/bild.png"
    eval "$(xdotool getwindowgeometry --shell "$statistik")"
    if convert "$ordner/bild.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format %c \
        histogram:info:- | grep -qi '#F4B0B0'; then
        rot=ja
        break
    fi
    sleep 0.5
done
[ -n "$rot" ] || { echo "Keine rote Zeile im Fenster." >&2; exit 1; }

# Alt+K once the run has ended: the text with the summary on the clipboard.
text=""
for _ in $(seq 20); do
    zumFenster "$statistik"
    xdotool key alt+k
    sleep 0.5
    text=$(xclip -selection clipboard -o 2>/dev/null)
    case "$text" in *"Starteinstellungen: 16 durchgefallen, 0 auffällig, 0 bestanden (16 Statistiken)"*) break ;; esac
    sleep 0.5
done
case "$text" in
    *"Statistische Tests, Generator x(n+1) = (3·x(n) + 7) mod 23, Startwert 1"*"Starteinstellungen: 16 durchgefallen, 0 auffällig, 0 bestanden (16 Statistiken)"*) ;;
    *) echo "Falscher Text in der Zwischenablage: $text" >&2; exit 1 ;;
esac

# Ctrl+E in the main window ends the program with the tool window open.
zumFenster "$fenster"
xdotool key ctrl+e
for _ in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$pid" 2>/dev/null; then
    echo "Das Programm endete nicht mit Strg+E." >&2
    exit 1
fi
echo "Statistische Tests: rote Zeilen gesehen, Ergebnisse in der Zwischenablage"
exit 0
