#!/bin/bash
# The built program under Xvfb with a generator file on its command line: the
# file is loaded once the window is open, its comment comes up in the message
# box "Information zum Generator", window and box carry the program's icon, and
# a save right after writes the loaded texts back. A file that cannot be loaded
# brings the message box "Fehler" of "Tyvarin laden".
set -u
programm="$1"
arbeit="$(mktemp -d)"
source "$(dirname "$0")/xvfb_gemeinsam.sh"

aufraeumen() {
    xvfbAufraeumen
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

xvfbStarten 1280x1024 || { echo "Kein X-Server." >&2; exit 1; }

hatSymbol() { xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q '_NET_WM_ICON(CARDINAL) = '; }
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

cd "$arbeit"
# Generator files are in Windows-1252.
printf '%s\r\n' 20 0 .5 .25 1 0 1 5 3 31 2 0.75 "Gruß vom Start" | iconv -t WINDOWS-1252 > gut.rnd
programmStarten "$programm" gut.rnd
box=$(fensterMitTitel "Information zum Generator")
[ -n "$fenster" ] || falsch "kein Fenster"
[ -n "$box" ] || falsch "keine Meldung mit dem Kommentar"
if [ -n "$fenster" ] && [ -n "$box" ]; then
    hatSymbol "$fenster" || falsch "das Fenster hat kein Symbol"
    hatSymbol "$box" || falsch "die Meldung hat kein Symbol"
    # Real key presses (XTEST) to whichever window has the focus: the box first.
    zumFenster "$box" || falsch "die Meldung bekommt die Tastatur nicht"
    xdotool key Return
    geschlossen "$box" || falsch "die Meldung bleibt offen"
    # Ctrl+S, the file name, Return, and Return again for the comment prompt; each
    # typed only once its dialog has the keyboard.
    zumFenster "$fenster" || falsch "das Fenster bekommt die Tastatur nicht"
    xdotool key ctrl+s
    fensterMitTitel 'Speichern unter' > /dev/null || falsch "kein Dialog zum Speichern"
    neuerFokus "$fenster" > /dev/null || falsch "der Dialog zum Speichern bekommt die Tastatur nicht"
    sleep 0.3
    xdotool type --delay 20 "$arbeit/zurueck.rnd"; xdotool key Return
    frage=$(fensterMitTitel Option) || falsch "keine Frage nach dem Kommentar"
    [ -n "$frage" ] && zumFenster "$frage" > /dev/null
    sleep 0.3
    xdotool key Return
    for _ in $(seq 50); do [ -s zurueck.rnd ] && break; sleep 0.1; done
    erwartet=$(printf '%s\r\n' 20 0 .5 .25 1 0 1 5 3 31 2 0.75 "kein Kommentar")
    [ "$(cat zurueck.rnd 2>/dev/null)" = "$erwartet" ] \
        || falsch "gespeichert nach dem Laden: $(od -c zurueck.rnd 2>/dev/null | head -5)"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""

# Files that cannot be loaded: too short, and missing.
printf '%s\r\n' 1 2 3 > kurz.rnd
for datei in kurz.rnd fehlt.rnd; do
    programmStarten "$programm" "$datei" || falsch "$datei: kein Fenster"
    [ -n "$(fensterMitTitel Fehler)" ] || falsch "$datei: keine Meldung »Fehler«"
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=""
done

[ $fehler -eq 0 ] && echo "Start mit Datei in Ordnung."
exit $fehler
