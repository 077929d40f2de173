#!/bin/bash
# Starts the program under Xvfb, runs the xdotool commands read from standard
# input (one xdotool call per line; "warte N" pauses), and saves a screenshot:
#   scripts/screenshot.sh OUT.png [WxH] < befehle.txt
set -u
aus="$1"; groesse="${2:-1024x768}"; shift; shift || true
fd=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
anzeige=":$(cat "$fd")"
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
export DISPLAY="$anzeige"
export XDG_RUNTIME_DIR="$(mktemp -d)"
unset QT_QPA_PLATFORM
sleep 0.5
"$(dirname "$0")/../build/tyvarin" &
pid=$!
for _ in $(seq 100); do
    fenster=$(xdotool search --name '^Tyvarin$' 2>/dev/null | head -n1)
    [ -n "$fenster" ] && break
    sleep 0.1
done
sleep 1
if [ ! -t 0 ]; then
    while read -r zeile; do
        [ -z "$zeile" ] && continue
        case "$zeile" in
            warte*) sleep "${zeile#warte }" ;;
            *) eval "xdotool $zeile" ;;
        esac
    done
fi
sleep "${WARTEN:-1}"
import -window root "$aus"
