#!/bin/bash
# The window "Generatoren vergleichen" on the real program under Xvfb, by mouse and
# keys: the last entry of "Analyse" by arrow key and Return; Alt+R fills the table with
# "Von RANDU bis heute"; Alt+T copies it to the X clipboard until every column but the
# standard battery's is full, and then RANDU's 15 planes and failed classroom battery,
# the inversive generator without lattice and the Mersenne Twister's failed "Lineare
# Strukturen" must be there; Alt+A during the standard battery stops the run. Optional second argument: a
# screenshot of the window before the cancel.
set -u
programm="$1"
bildDatei="${2:-}"
ordner=$(mktemp -d)
source "$(dirname "$0")/xvfb_gemeinsam.sh"
aufraeumen() {
    xvfbAufraeumen
    rm -rf "$ordner"
}
trap aufraeumen EXIT
fehler() {
    echo "$1" >&2
    exit 1
}
xvfbStarten 1600x1000 || fehler "Kein X-Server."
programmStarten "$programm" || fehler "Kein Fenster."
sleep 1

xdotool mousemove 128 9 click 1
sleep 0.7
xdotool key Up Return
vergleich=$(fensterMitTitel 'Generatoren vergleichen') ||
    fehler "Das Fenster \"Generatoren vergleichen\" erschien nicht."
zumFenster "$vergleich" || fehler "Das Fenster bekommt die Tastatur nicht."
xdotool key alt+r

# A cell of the copied table by its row's name and column: 1 the family, 2 the state,
# 3 the period, 4 the lattice, 5 "Unterricht", 6 "Standard", 7 "Lineare Strukturen",
# 8 the speed, 9 the picture. A cell not computed yet is empty.
zelle() { awk -F'\t' -v n="$1" -v s="$2" '$1 == n { print $(s + 1) }' <<<"$text"; }
kopieren() {
    zumFenster "$vergleich"
    xdotool key alt+t
    sleep 0.5
    text=$(xclip -selection clipboard -o 2>/dev/null)
}
# The standard battery comes last: once every other cell is full, it runs.
text=""
for _ in $(seq 600); do
    kopieren
    awk -F'\t' 'NR > 1 && ($8 == "" || $10 == "") { leer = 1 } END { exit !(NR == 10 && !leer) }' \
        <<<"$text" && break
    sleep 0.5
done
[[ "$(zelle RANDU 4)" == *"; 15 Ebenen in 3D" ]] || fehler "RANDU ohne 15 Ebenen: $(zelle RANDU 4)"
[[ "$(zelle RANDU 5)" == "✖ durchgefallen: "* ]] ||
    fehler "RANDU besteht \"Unterricht\": $(zelle RANDU 5)"
[ "$(zelle inversiv 4)" = "keine Gitterstruktur" ] ||
    fehler "Der inversive Generator zeigt ein Gitter: $(zelle inversiv 4)"
[[ "$(zelle Mersenne-Twister 7)" == "✖ durchgefallen: "* ]] ||
    fehler "Der Mersenne-Twister besteht \"Lineare Strukturen\": $(zelle Mersenne-Twister 7)"
[[ "$(zelle Mersenne-Twister 9)" == "10000 Punkte aus "* ]] ||
    fehler "Kein Bild des Mersenne-Twisters: $(zelle Mersenne-Twister 9)"
[ -z "$(zelle intern 6)" ] || fehler "Die Standardbatterie ist schon fertig: $text"

[ -n "$bildDatei" ] && import -window "$vergleich" "$bildDatei"

# Alt+A while the standard battery runs: the run stops, its cell says so.
zumFenster "$vergleich"
xdotool key alt+a
abgebrochen=""
for _ in $(seq 40); do
    sleep 0.5
    kopieren
    abgebrochen=$(awk -F'\t' '$7 == "abgebrochen" { print $1 }' <<<"$text")
    [ -n "$abgebrochen" ] && break
done
[ -n "$abgebrochen" ] || fehler "Abbrechen hielt die Standardbatterie nicht an: $text"
sleep 3
kopieren
[ -z "$(zelle intern 6)" ] || fehler "Nach dem Abbrechen lief die Standardbatterie weiter: $text"
echo "Generatoren vergleichen: Tabelle gefüllt, Standardbatterie abgebrochen"
exit 0
