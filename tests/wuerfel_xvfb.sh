#!/bin/bash
# The 3D view as a new user reaches it, on the real program under Xvfb: load the
# RANDU settings from a file (Ctrl+L), open "Analyse > Würfel drehen (3D)" with
# the mouse and the keyboard, drag the cube, press Alt+E ("Ebenen zeigen"), and
# count the horizontal lines of points in a screenshot of the cube window: 15.
# Then Ctrl+E in the main window ends the program, cube window and all, with 0.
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

printf '100000\r\n0\r\n1\r\n0\r\n1\r\n0\r\n1\r\n65539\r\n0\r\n2147483648\r\n1\r\n0.5\r\nRANDU\r\n' \
    >"$arbeit/randu.rnd"

programmStarten "$programm" || fehler "Kein Hauptfenster."
sleep 1

# Settings from the file; its comment comes in a message box, closed with Return.
zumFenster "$fenster" || fehler "Das Hauptfenster bekommt die Tastatur nicht."
xdotool mousemove 500 740 click 1
xdotool key ctrl+l
dialog=$(neuerFokus "$fenster") || fehler "Kein Dateidialog."
xdotool type "$arbeit/randu.rnd"
xdotool key Return
box=$(fensterMitTitel "Information zum Generator") || fehler "Kein Kommentar zur Datei."
neuerFokus "$fenster" "$dialog" >/dev/null || fehler "Der Kommentar hat die Tastatur nicht."
xdotool key Return
geschlossen "$box" || fehler "Der Kommentar schloss nicht."

# The menu "Analyse" by the mouse, the cube's entry (third from the end) by the keyboard.
xdotool mousemove 128 9 click 1
sleep 0.7
xdotool key Up Up Up Return
wuerfel=$(fensterMitTitel 'Würfel – 3D') || fehler "Das Fenster \"Würfel – 3D\" erschien nicht."
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$wuerfel")"
breite=$WIDTH
hoehe=$HEIGHT
# A drag across the picture, then "Ebenen zeigen" by its mnemonic.
xdotool mousemove $((X + breite / 2)) $((Y + hoehe / 3)) mousedown 1
for schritt in 1 2 3 4; do
    xdotool mousemove $((X + breite / 2 + 20 * schritt)) $((Y + hoehe / 3 + 10 * schritt))
done
xdotool mouseup 1
sleep 0.5
zumFenster "$wuerfel" || fehler "Der Würfel bekommt die Tastatur nicht."
xdotool key alt+e
sleep 1.5

# Rows of the picture (above the lines of text and the buttons) with at least 40
# points: bands of consecutive rows, each at most 3 rows high. A busy machine may
# draw late: the count is taken again until it is 15, for up to ten seconds.
baenderZaehlen() {
    import -window "$wuerfel" "$arbeit/wuerfel.png"
    convert "$arbeit/wuerfel.png" -crop "${breite}x$((hoehe - 100))+0+0" +repage txt:- |
        awk 'NR > 1 {
            split($1, p, /[,:]/); y = p[2]
            gsub(/[()]/, "", $2); split($2, c, ",")
            if (c[3] - c[1] > 40 && c[3] > 100 && c[1] < 200) anzahl[y]++
        }
        END {
            n = 0; hoch = 0; maxHoch = 0
            for (y = 0; y <= 2000; y++) {
                if (anzahl[y] >= 40) { if (hoch == 0) n++; hoch++; if (hoch > maxHoch) maxHoch = hoch }
                else hoch = 0
            }
            print n, maxHoch
        }'
}
for _ in $(seq 10); do
    read -r anzahl dicke <<<"$(baenderZaehlen)"
    [ "$anzahl" = 15 ] && break
    sleep 1
done
echo "Linien: $anzahl, höchstens $dicke Pixelzeilen hoch"
[ "$anzahl" = 15 ] || fehler "Erwartet 15 waagerechte Linien, gezählt $anzahl."
[ "$dicke" -le 3 ] || fehler "Eine Linie ist $dicke Pixelzeilen hoch, also nicht waagerecht."

# Ending the program from the main window also ends it with the cube open.
xdotool mousemove 800 740 click 1
zumFenster "$fenster" || fehler "Das Hauptfenster bekommt die Tastatur nicht."
xdotool key ctrl+e
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fehler "Strg+E beendete das Programm nicht."
wait "$pid"
status=$?
pid=""
[ $status -eq 0 ] || fehler "Das Programm endete mit Status $status."
echo "ok"
