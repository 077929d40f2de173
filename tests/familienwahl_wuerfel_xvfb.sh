#!/bin/bash
# RANDU beside the inversive generator in the cube, on the real program under Xvfb:
# the RANDU settings from a file (Ctrl+L), "Analyse > Würfel drehen (3D)", Alt+E turns
# to its 15 planes; then Alt+G and "Inv" typed pick the inversive generator with
# p = 2^31 − 1, and Alt+E again: the same view shows no lines, only a filled cloud.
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

xdotool mousemove 128 9 click 1
sleep 0.7
xdotool key Up Up Up Return
wuerfel=$(fensterMitTitel 'Würfel – 3D') || fehler "Das Fenster \"Würfel – 3D\" erschien nicht."
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$wuerfel")"
breite=$WIDTH
hoehe=$HEIGHT

# Rows of the picture (above the lines of text and the buttons) with at least 40
# points, as bands of consecutive rows: their number and the highest band.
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

zumFenster "$wuerfel" || fehler "Der Würfel bekommt die Tastatur nicht."
xdotool key alt+e
sleep 1.5
for _ in $(seq 10); do
    read -r anzahl dicke <<<"$(baenderZaehlen)"
    [ "$anzahl" = 15 ] && break
    sleep 1
done
echo "RANDU: $anzahl Linien, höchstens $dicke Pixelzeilen hoch"
[ "$anzahl" = 15 ] || fehler "Erwartet 15 waagerechte Linien bei RANDU, gezählt $anzahl."

# The list searches by the typed beginning of an entry; Alt+E then takes the focus
# to the button below the picture.
xdotool key alt+g
xdotool type --delay 60 Inv
sleep 2
xdotool key alt+e
sleep 1.5
for _ in $(seq 10); do
    read -r anzahl dicke <<<"$(baenderZaehlen)"
    [ "$dicke" -gt 100 ] && break
    sleep 1
done
echo "Inversiv: $anzahl Bänder, höchstens $dicke Pixelzeilen hoch"
[ "$anzahl" != 15 ] || fehler "Der inversive Generator zeigt 15 Linien wie RANDU."
[ "$dicke" -gt 100 ] || fehler "Der inversive Generator füllt den Würfel nicht (höchstes Band $dicke)."
echo "ok"
