#!/bin/bash
# Prints what a screen reader sees of the program: starts it under Xvfb with the
# AT-SPI bus of a private D-Bus session, runs the xdotool commands read from
# standard input (as scripts/screenshot.sh does), then prints the accessibility
# tree: role, name and description of every object.
#   scripts/zugangsbaum.sh < befehle.txt
# Needs python3-pyatspi and at-spi2-core (apt-get install python3-pyatspi at-spi2-core).
set -u
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ZUGANGSBAUM_SITZUNG:-}" ]; then
    exec env ZUGANGSBAUM_SITZUNG=1 dbus-run-session -- "$0" "$@"
fi
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "python3-pyatspi fehlt: apt-get install python3-pyatspi at-spi2-core" >&2
    exit 1
fi
hier="$(dirname "$0")"
source "$hier/../tests/xvfb_gemeinsam.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
bus=""
trap '[ -n "$bus" ] && kill "$bus" 2>/dev/null; xvfbAufraeumen' EXIT
xvfbStarten 1024x768 || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
programmStarten "$hier/../build/tyvarin" || exit 1
sleep 1
if [ ! -t 0 ]; then
    befehleAusfuehren
fi
sleep 1
/usr/bin/python3 - <<'PY'
import pyatspi

def zeigen(knoten, tiefe=0):
    zeile = "  " * tiefe + f"[{knoten.getRoleName()}] {knoten.name!r}"
    if knoten.description:
        zeile += f" — {knoten.description!r}"
    print(zeile)
    for k in range(knoten.childCount):
        zeigen(knoten.getChildAtIndex(k), tiefe + 1)

for programm in pyatspi.Registry.getDesktop(0):
    if programm is not None and programm.name == "Tyvarin":
        zeigen(programm)
PY
