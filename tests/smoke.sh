#!/bin/bash
# Starts the real program under Xvfb, waits for its window, sends Ctrl+E and
# expects it to end with exit status 0.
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
    exit 1
fi
sleep 0.5
# The key goes to the window once it has the keyboard; a slow start gets more tries.
for versuch in 1 2 3 4 5; do
    xdotool windowactivate --sync "$fenster" 2>/dev/null || xdotool windowfocus "$fenster" 2>/dev/null
    xdotool key --window "$fenster" ctrl+e 2>/dev/null
    for _ in $(seq 30); do
        if ! kill -0 $pid 2>/dev/null; then
            wait $pid
            status=$?
            echo "Programm beendet mit Status $status"
            exit $status
        fi
        sleep 0.1
    done
done
echo "Das Programm endete nicht auf Strg+E." >&2
kill $pid
exit 1
