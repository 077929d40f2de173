#!/bin/bash
# The real program under Xvfb: a plot, a right click on board 1, "Bild speichern…"
# and Return in the file dialog. The file must appear under the proposed name as the
# print picture (12 cm at 300 dpi, the board's navy dots on it); "Bild kopieren" then
# puts exactly the pixels that the screen shows on the board on the X clipboard.
set -u
programm="$(realpath "$1")"
source "$(dirname "$0")/xvfb_gemeinsam.sh"
arbeit="$(mktemp -d)"
cd "$arbeit" || exit 1
trap 'xvfbAufraeumen; rm -rf "$arbeit"' EXIT

# The layout at this screen size puts board 1 at (10, 58), 301 x 295 pixels, the
# button "Graphik" at (815, 111).
versuch() {
    xvfbStarten 1024x768 || return 1
    programmStarten "$programm" || return 1
    sleep 1
    xdotool mousemove 815 111 click 1
    sleep 1
    xdotool mousemove 150 200 click 3
    sleep 0.5
    xdotool mousemove 220 232 click 1
    neuerFokus "$fenster" >/dev/null || { echo "kein Dateidialog" >&2; return 1; }
    xdotool key Return
    local datei="tafel_a3_b7_M23_s1_n10_x0-1_y0-1_z0-1.png"
    for _ in $(seq 30); do [ -s "$datei" ] && break; sleep 0.1; done
    [ -s "$datei" ] || { echo "keine Datei $datei" >&2; return 1; }
    xdotool mousemove 500 740
    sleep 0.5
    import -window root bildschirm.png
    convert bildschirm.png -crop 301x295+10+58 +repage tafel_vom_schirm.png
    local masse
    masse=$(identify -units PixelsPerInch -format '%w %h %[fx:round(resolution.x)]' "$datei")
    echo "Datei: $masse"
    [ "$masse" = "1417 1417 300" ] || return 1
    local navy
    navy=$(convert "$datei" -fill white +opaque 'rgb(0,0,128)' -format '%[fx:w*h*(1-mean)]' info:)
    echo "dunkle Pixel in der Datei: $navy"
    [ "${navy%%.*}" -gt 0 ] || return 1
    local anders
    xdotool mousemove 150 200 click 3
    sleep 0.5
    xdotool mousemove 220 210 click 1
    sleep 0.5
    xclip -selection clipboard -t image/png -o > zwischenablage.png 2>/dev/null
    anders=$(compare -metric AE tafel_vom_schirm.png zwischenablage.png null: 2>&1)
    echo "abweichende Pixel in der Zwischenablage: $anders"
    [ "$anders" = "0" ]
}

for n in 1 2 3; do
    rm -f ./*.png
    if versuch; then
        exit 0
    fi
    echo "Versuch $n misslungen" >&2
    programmBeenden
    xvfbBeenden
done
exit 1
