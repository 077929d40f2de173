#!/bin/bash
# Drives the built program on its own X server with real key events, real mouse
# clicks and an empty clipboard, and checks what it writes (a saved generator
# file), what it shows (board pixels) and how it ends (exit status).
#   echt_x11.sh PROGRAMM FENSTERLAGE [FALL...]
# FENSTERLAGE prints where the controls lie on the display. Every wait is for a
# condition, with a generous time limit, so a loaded machine only makes it slower.
set -u
programm=$(realpath "$1")
lage=$(realpath "$2")
shift 2

for werkzeug in Xvfb xdotool xdpyinfo import convert setxkbmap; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "$werkzeug fehlt: scripts/setup.sh installiert es." >&2
        exit 1
    fi
done

# shellcheck source=../xvfb_gemeinsam.sh
source "$(dirname "$(realpath "$0")")/../xvfb_gemeinsam.sh"

arbeit=$(mktemp -d)
fehler=0
# Sanitizer builds start and draw many times slower.
frist=60

aufraeumen() {
    xvfbAufraeumen
    rm -rf "$arbeit"
}
trap aufraeumen EXIT
# The program saves into its working folder.
cd "$arbeit" || exit 1

# Waits until the command succeeds, at most $frist seconds.
warte_bis() {
    local ende=$((SECONDS + frist))
    while ! "$@" 2>/dev/null; do
        [ $SECONDS -ge $ende ] && return 1
        sleep 0.1
    done
    return 0
}

lage_lesen() {
    "$lage" Command1 Command2 Command3 Check1 txtN txtGrenze_0 txtGrenze_1 txtGrenze_5 \
        Text1_0 Text1_2 Option1_1 Option3_0 Option3_1 txtListe txtPeriode picQuadrat_0 \
        picQuadrat_1 menue:Datei >"$arbeit/lage"
}

# The centre of a control: "x y".
mitte() {
    awk -v n="$1" '$1 == n { printf "%d %d", $2 + $4 / 2, $3 + $5 / 2 }' "$arbeit/lage"
}

klick() {
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(mitte "$1") click "${2:-1}"
}

taste() {
    xdotool key --delay 30 "$@"
}

tippen() {
    xdotool type --delay 30 "$1"
}

# A window with exactly this title is shown.
sichtbar() {
    xdotool search --onlyvisible --name "^$1\$" >/dev/null
}

unsichtbar() {
    ! sichtbar "$1"
}

# Without a window manager the keyboard may stay with a closed dialog.
zum_fenster() {
    zumFenster "$fenster"
}

# Starts the program, or the command given.
programm_starten() {
    if ! programmStarten "${@:-$programm}"; then
        echo "Kein Fenster." >&2
        return 1
    fi
    zum_fenster
}

# Ends the program with Ctrl+E and expects exit status 0.
programm_beenden() {
    zum_fenster
    taste ctrl+e
    if ! warte_bis eval '! kill -0 "$pid"'; then
        echo "Das Programm endete nicht." >&2
        programmBeenden
        return 1
    fi
    wait "$pid"
    local status=$?
    pid=""
    if [ $status -ne 0 ]; then
        echo "Das Programm endete mit Status $status." >&2
        return 1
    fi
}

# Confirms the message box with this title by its default button.
meldung_bestaetigen() {
    if ! warte_bis sichtbar "$1"; then
        echo "Keine Meldung \"$1\"." >&2
        return 1
    fi
    zumFenster "$(fensterMitTitel "$1")" || return 1
    taste Return
    warte_bis unsichtbar "$1" && zum_fenster
}

# Saves with Ctrl+S (the focus stays where it is) under the given name; the
# comment is pasted from the clipboard when the third argument is "einfuegen".
speichern() {
    local datei="$1"
    taste ctrl+s
    neuerFokus "$fenster" >/dev/null || return 1
    sleep 0.5
    tippen "$datei"
    taste Return
    if ! warte_bis sichtbar Option; then
        echo "Kein Kommentardialog." >&2
        return 1
    fi
    if [ "${2:-}" = einfuegen ]; then
        taste ctrl+a ctrl+v
    fi
    taste Return
    warte_bis test -s "$datei"
}

# Line n (from 1) of a generator file, without its line end.
zeile() {
    sed -n "$2p" "$1" | tr -d '\r'
}

erwarte() {
    if [ "$2" != "$3" ]; then
        echo "  $1: erwartet \"$3\", war \"$2\"" >&2
        return 1
    fi
}

# The mean brightness of a control's pixels on the screen, 0 to 1.
helligkeit() {
    awk -v n="$1" '$1 == n { printf "%dx%d+%d+%d", $4, $5, $2, $3 }' "$arbeit/lage" |
        xargs -I{} import -window root -crop {} png:- | convert - -format '%[fx:mean]' info:
}

anders_als() {
    [ "$(helligkeit "$1")" != "$2" ]
}

# --- cases --------------------------------------------------------------------------

# An empty clipboard pastes nothing in any text box, by Ctrl+V, Shift+Insert or
# the middle button, and the program ends normally.
fall_einfuegen_leer() {
    klick txtListe && taste ctrl+v shift+Insert &&
        klick txtPeriode && taste ctrl+v && klick txtPeriode 2 &&
        klick Text1_0 && taste ctrl+v shift+Insert && klick txtN 2 &&
        programm_beenden
}

# Delete edits; Alt combinations and a character beyond 16 bits type nothing.
fall_tasten() {
    local datei="$arbeit/tasten.rnd" f=0
    klick txtN && taste Home Delete 7 &&
        klick Text1_2 && taste Home Delete End alt+x alt+minus alt+e U1F600 comma 5 &&
        speichern "$datei" || return 1
    erwarte txtN "$(zeile "$datei" 1)" 70 || f=1
    erwarte M "$(zeile "$datei" 10)" 3.5 || f=1
    programm_beenden && return $f
}

# The click that moved the focus takes effect after the focus-lost message:
# a push button, and a board option button (the next report goes to its board).
fall_klick_nach_meldung() {
    local vorher
    vorher=$(helligkeit picQuadrat_0)
    klick txtN && taste ctrl+a && tippen 2000000 && klick Command3 &&
        meldung_bestaetigen Information || return 1
    if ! warte_bis anders_als picQuadrat_0 "$vorher"; then
        echo "  ggT(a,M) schrieb nach der Meldung nichts auf die Tafel." >&2
        return 1
    fi
    vorher=$(helligkeit picQuadrat_1)
    klick Text1_0 && taste ctrl+a && tippen 1234567890 && klick Option1_1 &&
        meldung_bestaetigen "Zahl zu groß" && klick Command3 || return 1
    if ! warte_bis anders_als picQuadrat_1 "$vorher"; then
        echo "  Tafel 1 wurde nach der Meldung nicht gewählt." >&2
        return 1
    fi
    programm_beenden
}

# Tab visits both generator options: five steps from the last limit field reach a,
# with either option selected.
fall_tab_reihenfolge() {
    local datei="$arbeit/tab.rnd" f=0
    klick txtGrenze_5 && taste Tab Tab Tab Tab Tab ctrl+a 5 &&
        klick Option3_0 && klick txtGrenze_5 && taste Tab Tab Tab Tab Tab End 4 &&
        speichern "$datei" || return 1
    erwarte a "$(zeile "$datei" 8)" 54 || f=1
    erwarte b "$(zeile "$datei" 9)" 7 || f=1
    programm_beenden && return $f
}

# Line breaks pasted into a single-line field, by Ctrl+V and by the middle
# button, and into the comment leave a file of 13 lines.
fall_zeilenumbruch() {
    local datei="$arbeit/umbruch.rnd" f=0
    klick txtGrenze_1 && taste End BackSpace &&
        klick txtListe && tippen "0.25" && taste Return ctrl+a ctrl+c &&
        klick txtGrenze_1 2 && klick txtGrenze_0 && taste ctrl+a ctrl+v &&
        klick txtListe && taste ctrl+a && tippen "zwei" && taste Return && tippen "Zeilen" &&
        taste ctrl+a ctrl+c && speichern "$datei" einfuegen || return 1
    erwarte Zeilen "$(wc -l <"$datei")" 13 || f=1
    erwarte "x min" "$(zeile "$datei" 2)" 0.25 || f=1
    erwarte "x max" "$(zeile "$datei" 3)" 0.25 || f=1
    erwarte Kommentar "$(zeile "$datei" 13)" "zwei Zeilen" || f=1
    programm_beenden && return $f
}

# --- a German keyboard ---------------------------------------------------------------
# These cases run with the layout "de" (setxkbmap; the server keeps it as it runs with
# -noreset) and the program in LANG=de_DE.UTF-8, where Qt composes the dead keys.

# In "Generator eingeben…" the keys 2 ^ 3 1 - 1 type "2³1-1", read as 2^31-1; the menu
# is opened by the mouse, the values go in by Return, the file by Ctrl+S.
fall_deutsch_ausdruck() {
    local datei="$arbeit/deutsch_ausdruck.rnd" dialog
    # From the end of the menu: "Programm beenden", "Tafel als Bild speichern…",
    # "Steckbrief als PDF…", "Zahlen exportieren…", "Generator eingeben…".
    klick menue:Datei && sleep 0.5 && taste Up Up Up Up Up Return || return 1
    if ! warte_bis sichtbar "Generator eingeben"; then
        echo "  Der Dialog \"Generator eingeben\" kam nicht." >&2
        return 1
    fi
    dialog=$(fensterMitTitel "Generator eingeben") && zumFenster "$dialog" &&
        taste Tab Tab ctrl+a 2 dead_circumflex 3 1 minus 1 && sleep 0.3 && taste Return || return 1
    warte_bis unsichtbar "Generator eingeben" && zum_fenster && speichern "$datei" || return 1
    erwarte M "$(zeile "$datei" 10)" 2147483647 && programm_beenden
}

# The keypad's decimal key types "," on a German keyboard: a limit field takes it as
# the point, "0,6" as 0.6.
fall_deutsch_grenze() {
    local datei="$arbeit/deutsch_grenze.rnd"
    klick txtGrenze_1 && taste ctrl+a KP_0 KP_Separator KP_6 && speichern "$datei" || return 1
    erwarte "x max" "$(zeile "$datei" 3)" 0.6 && programm_beenden
}

# --- run ------------------------------------------------------------------------------

faelle=("$@")
[ ${#faelle[@]} -eq 0 ] && faelle=(einfuegen_leer tasten klick_nach_meldung tab_reihenfolge zeilenumbruch
                                  deutsch_ausdruck deutsch_grenze)

if ! xvfbStarten 1280x1024 || ! lage_lesen; then
    echo "Kein X-Server oder keine Fensterlage." >&2
    exit 1
fi
for fall in "${faelle[@]}"; do
    if [[ $fall == deutsch_* ]]; then
        # Without the locale Qt finds no compose table, and the dead keys type nothing.
        if ! locale -a | grep -qiE '^de_DE\.utf-?8$'; then
            echo "FAIL $fall: de_DE.UTF-8 fehlt (locale -a); scripts/setup.sh erzeugt es." >&2
            fehler=1
            continue
        fi
        setxkbmap -layout de && starten=(env LANG=de_DE.UTF-8 LC_ALL= "$programm")
    else
        setxkbmap -layout us && starten=("$programm")
    fi
    if programm_starten "${starten[@]}" && "fall_$fall"; then
        echo "PASS $fall"
    else
        echo "FAIL $fall"
        fehler=1
        programmBeenden
    fi
done
exit $fehler
