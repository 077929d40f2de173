#!/bin/bash
# Starts the program under Xvfb, runs the xdotool commands read from standard
# input (one xdotool call per line; "warte N" pauses), and saves a screenshot:
#   scripts/screenshot.sh OUT.png [WxH] < befehle.txt
set -u
aus="$1"
groesse="${2:-1024x768}"
hier="$(dirname "$0")"
source "$hier/../tests/xvfb_gemeinsam.sh"
trap xvfbAufraeumen EXIT
xvfbStarten "$groesse" || exit 1
programmStarten "$hier/../build/tyvarin" || exit 1
sleep 1
if [ ! -t 0 ]; then
    befehleAusfuehren
fi
sleep "${WARTEN:-1}"
import -window root "$aus"
