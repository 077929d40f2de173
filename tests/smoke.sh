#!/bin/bash
# Starts the real program under Xvfb, waits for its window, ends it and expects
# exit status 0: once with Ctrl+E ("Programm beenden" in "Datei"), once with a
# click on "Programm beenden" in the menu bar.
set -u
programm="$1"
export XDG_RUNTIME_DIR="$(mktemp -d)"
unset QT_QPA_PLATFORM
xvfb=""

xvfbStarten() {
    local fd
    fd=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
    export DISPLAY=":$(cat "$fd")"
    rm -f "$fd"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

xvfbBeenden() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
        xvfb=""
    fi
}
trap xvfbBeenden EXIT

# 0: ended with status 0; 1: ended otherwise or not at all; 2: no window appeared.
starten() {
    "$programm" &
    local pid=$! fenster=""
    for _ in $(seq 300); do
        fenster=$(xdotool search --name '^Tyvarin$' 2>/dev/null | head -n1)
        [ -n "$fenster" ] && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$fenster" ]; then
        kill $pid 2>/dev/null
        wait $pid 2>/dev/null
        return 2
    fi
    sleep 0.5
    # The key goes to the window once it has the keyboard; a slow start gets more tries.
    for _ in $(seq 10); do
        xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus "$fenster" 2>/dev/null
        if [ "$1" = taste ]; then
            xdotool key --window "$fenster" ctrl+e 2>/dev/null
        else
            # The last entry of the menu bar, right of "Analyse" and "Information".
            xdotool mousemove --window "$fenster" 290 8 click 1 2>/dev/null
        fi
        for _ in $(seq 30); do
            if ! kill -0 $pid 2>/dev/null; then
                wait $pid
                local status=$?
                echo "Programm beendet ($1) mit Status $status"
                return $((status == 0 ? 0 : 1))
            fi
            sleep 0.1
        done
    done
    echo "Das Programm endete nicht ($1)." >&2
    kill $pid
    return 1
}

# A display that goes away under the program (a server of an earlier run still
# shutting down) gets a fresh server and another try.
for art in taste klick; do
    for versuch in 1 2 3; do
        [ -z "$xvfb" ] && { xvfbStarten || { xvfbBeenden; continue; }; }
        starten "$art"
        ergebnis=$?
        [ $ergebnis -ne 2 ] && break
        echo "Kein Fenster (Versuch $versuch), neuer Anlauf." >&2
        xvfbBeenden
    done
    [ $ergebnis -eq 0 ] || exit 1
done
exit 0
