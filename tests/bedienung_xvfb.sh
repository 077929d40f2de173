#!/bin/bash
# Wheel and menu on the real program under Xvfb, with real pointer events:
# - the mouse wheel over the notes page ("Information → Mathematisches") moves the
#   page, three notches three steps, and back up again;
# - with "intern" selected the entries of "Analyse" that need the linear generator
#   are greyed out, and resting the pointer on one brings up a tool tip saying why.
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
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

# A region of the screen as a picture, to compare.
ausschnitt() {
    import -window root "$ordner/bild.png"
    convert "$ordner/bild.png" -crop "$1" +repage "$ordner/$2.png"
}
gleich() {
    [ "$(compare -metric AE "$ordner/$1.png" "$ordner/$2.png" null: 2>&1)" = 0 ]
}
# Waits up to five seconds for the region to look different from (or, with
# "wie", the same as) a picture taken before: a busy machine draws late.
wartet() {
    local art="$1" region="$2" vorher="$3"
    for _ in $(seq 10); do
        ausschnitt "$region" jetzt
        if [ "$art" = wie ]; then gleich jetzt "$vorher" && return 0; else
            gleich jetzt "$vorher" || return 0; fi
        sleep 0.5
    done
    return 1
}

# The notes page: Information (menu bar) → Mathematisches.
seite=600x300+200+200
xdotool mousemove 193 9 click 1
sleep 0.6
xdotool mousemove 230 51 click 1
sleep 1
ausschnitt "$seite" oben
xdotool mousemove 500 400
for _ in 1 2 3; do xdotool click 5; sleep 0.2; done
wartet anders "$seite" oben || falsch "das Rad nach unten bewegte die Seite nicht"
for _ in 1 2 3; do xdotool click 4; sleep 0.2; done
wartet wie "$seite" oben || falsch "das Rad nach oben brachte die Seite nicht zurück"
# The button "ausblenden" hides the panel again.
xdotool mousemove 70 78 click 1
sleep 0.5

# "intern" (its option button in the frame "Tyvarin"), then the menu "Analyse"
# and the pointer resting on "Gitterstruktur (Spektraltest)".
xdotool mousemove 777 499 click 1
sleep 0.5
xdotool mousemove 128 9 click 1
sleep 0.7
xdotool mousemove 200 29
sleep 0.3
xdotool mousemove 204 30
tipp=""
for _ in $(seq 20); do
    sleep 0.3
    import -window root "$ordner/menue.png"
    # Qt's tool tips have a pale yellow ground.
    if convert "$ordner/menue.png" -crop 800x80+100+20 +repage -format %c histogram:info:- \
        | grep -qi '#FFFFDC'; then
        tipp=ja
        break
    fi
done
[ -n "$tipp" ] || falsch "kein Tool-Tip am gesperrten Eintrag"
xdotool key Escape

[ $fehler -eq 0 ] && echo "Rad und gesperrte Einträge in Ordnung."
exit $fehler
