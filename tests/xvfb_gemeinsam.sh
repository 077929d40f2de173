# Sourced by the tests that drive the real program under an X server of their own
# (Xvfb); program and server are ended by their process ids.
#   xvfbStarten [GROESSE]   starts the server; DISPLAY names it once it answers
#   programmStarten BEFEHL… starts the program and waits for its main window "Tyvarin":
#                           sets pid and fenster
#   fensterMitTitel TITEL   waits for a mapped window of exactly this title and prints
#                           its id
#   neuerFokus ID…          waits until a window other than these has the keyboard, as
#                           a dialog that has just opened, and prints its id
#   geschlossen ID          waits until this window is no longer shown
#   zumFenster ID           gives the keyboard to this window and waits until it has it
#   befehleAusfuehren       runs the xdotool commands read from standard input, one
#                           call a line ("warte N" pauses)
#   programmBeenden         ends the program
#   xvfbAufraeumen          ends program and server and removes the program's runtime
#                           folder (for the script's EXIT trap)
# A display can go away under a starting program, as when a server of an earlier
# test that is still ending takes the socket of the same number with it; both
# functions then start a fresh server and try again.

xvfb=""
pid=""
fenster=""
xvfbGroesse="1024x768"
unset QT_QPA_PLATFORM
# Qt wants a runtime folder of its own, private to the user.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR

xvfbBeenden() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        xvfb=""
    fi
}

xvfbStarten() {
    xvfbGroesse="${1:-$xvfbGroesse}"
    local fd versuch
    for versuch in 1 2 3; do
        fd=$(mktemp)
        # Without -noreset the server resets whenever its last client goes, as between
        # two starts of the program, and a client connecting just then is refused.
        Xvfb -displayfd 3 -screen 0 "${xvfbGroesse}x24" -nolisten tcp -noreset 3>"$fd" >/dev/null 2>&1 &
        xvfb=$!
        for _ in $(seq 200); do [ -s "$fd" ] && break; sleep 0.05; done
        export DISPLAY=":$(cat "$fd")"
        rm -f "$fd"
        for _ in $(seq 100); do
            xdpyinfo >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        echo "Der X-Server $DISPLAY antwortet nicht (Versuch $versuch)." >&2
        xvfbBeenden
    done
    return 1
}

programmStarten() {
    local versuch
    for versuch in 1 2 3; do
        "$@" &
        pid=$!
        fenster=""
        # Qt gives unmapped helper windows of 1×1 pixel the program's title too: only
        # a mapped one is the main window.
        for _ in $(seq 300); do
            fenster=$(xdotool search --onlyvisible --name '^Tyvarin$' 2>/dev/null | head -n1)
            [ -n "$fenster" ] && return 0
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=""
        echo "Kein Fenster (Versuch $versuch); neuer Anlauf auf einem neuen X-Server." >&2
        xvfbBeenden
        xvfbStarten || return 1
    done
    return 1
}

fensterMitTitel() {
    local id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# A shown window other than the root window. Without a window manager the keyboard
# falls back to the root window when the dialog that had it closes; that is no new
# dialog.
sichtbaresFenster() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    [[ "$info" == *IsViewable* && "$info" != *"(the root window)"* ]]
}

# Waits until the window with this id is no longer shown, as a closed dialog.
geschlossen() {
    for _ in $(seq 100); do
        sichtbaresFenster "$1" || return 0
        sleep 0.1
    done
    return 1
}

# Gives the keyboard to the window with this id and waits until it has it: keys
# for the main window after a dialog has closed.
zumFenster() {
    for _ in $(seq 50); do
        # --sync waits for ever when the focus does not come.
        timeout 2 xdotool windowfocus --sync "$1" 2>/dev/null
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Keys typed before a new dialog has the keyboard go to the window under it, which
# the modal dialog blocks: they are lost.
neuerFokus() {
    local f
    for _ in $(seq 150); do
        f=$(xdotool getwindowfocus 2>/dev/null)
        if [ -n "$f" ] && [ "$f" != 1 ] && ! [[ " $* " == *" $f "* ]] && sichtbaresFenster "$f"; then
            echo "$f"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

befehleAusfuehren() {
    local zeile
    while read -r zeile; do
        [ -z "$zeile" ] && continue
        case "$zeile" in
            warte*) sleep "${zeile#warte }" ;;
            *) eval "xdotool $zeile" ;;
        esac
    done
}

programmBeenden() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        pid=""
    fi
}

xvfbAufraeumen() {
    programmBeenden
    xvfbBeenden
    rm -rf "$XDG_RUNTIME_DIR"
}
