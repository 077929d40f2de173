#!/bin/bash
# Starts the real program under Xvfb, waits for its window, ends it and expects
# exit status 0: once with Ctrl+E ("Programm beenden" in "Datei"), once with a
# click on "Programm beenden" in the menu bar.
set -u
programm="$1"
source "$(dirname "$0")/xvfb_gemeinsam.sh"
trap xvfbAufraeumen EXIT

# 0: ended with status 0; 1: ended otherwise, not at all, or no window appeared.
beenden() {
    programmStarten "$programm" || { echo "Kein Fenster ($1)." >&2; return 1; }
    sleep 0.5
    # The key goes to the window once it has the keyboard; a slow start gets more tries.
    for _ in $(seq 10); do
        zumFenster "$fenster"
        if [ "$1" = taste ]; then
            xdotool key --window "$fenster" ctrl+e 2>/dev/null
        else
            # The last entry of the menu bar, right of "Analyse" and "Information".
            xdotool mousemove --window "$fenster" 290 8 click 1 2>/dev/null
        fi
        for _ in $(seq 30); do
            if ! kill -0 "$pid" 2>/dev/null; then
                wait "$pid"
                local status=$?
                pid=""
                echo "Programm beendet ($1) mit Status $status"
                return $((status == 0 ? 0 : 1))
            fi
            sleep 0.1
        done
    done
    echo "Das Programm endete nicht ($1)." >&2
    return 1
}

xvfbStarten 1280x1024 || { echo "Kein X-Server." >&2; exit 1; }
beenden taste || exit 1
beenden klick || exit 1
exit 0
