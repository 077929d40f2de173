#!/bin/bash
# Starts the real program under Xvfb, waits for its window, ends it and expects
# exit status 0: once with Ctrl+E ("Programm beenden" in "Datei"), once with a
# click on "Programm beenden" in the menu bar.
set -u
programm="$1"
fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
anzeige=":$(cat "$fd")"
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY="$anzeige"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$(mktemp -d)"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

starten() {
"$programm" &
pid=$!
fenster=""
for _ in $(seq 100); do
    fenster=$(xdotool search --name '^Tyvarin$' 2>/dev/null | head -n1)
    [ -n "$fenster" ] && break
    sleep 0.1
done
if [ -z "$fenster" ]; then
    echo "Das Fenster erschien nicht." >&2
    kill $pid 2>/dev/null
    return 1
fi
sleep 0.5
# The key goes to the window once it has the keyboard; a slow start gets more tries.
for versuch in 1 2 3 4 5; do
    xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus "$fenster" 2>/dev/null
    if [ "$1" = taste ]; then
        xdotool key --window "$fenster" ctrl+e 2>/dev/null
    else
        # The last entry of the menu bar, right of "Information".
        xdotool mousemove --window "$fenster" 234 8 click 1 2>/dev/null
    fi
    for _ in $(seq 30); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid
            status=$?
            echo "Programm beendet ($1) mit Status $status"
            return $status
        fi
        sleep 0.1
    done
done
echo "Das Programm endete nicht ($1)." >&2
kill $pid
return 1
}

starten taste && starten klick
