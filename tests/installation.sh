#!/bin/bash
# Installs the built program into a scratch folder (DESTDIR, prefix /usr) and
# checks the tree as a desktop sees it: every file in place, the desktop entry
# and the AppStream metainfo valid, the MIME type known by its glob, the icons
# at their sizes, and --help and --version answering without any display.
#   installation.sh BUILD_DIR VERSION
set -u
build="$1"; version="$2"
ziel="$(mktemp -d)"
trap 'rm -rf "$ziel"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

DESTDIR="$ziel" cmake --install "$build" --prefix /usr >/dev/null || { echo "cmake --install scheiterte" >&2; exit 1; }
usr="$ziel/usr"

# Desktop entry and metainfo are named after the AppStream ID.
id=io.github.tyvarin.Tyvarin
eintrag="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
for datei in bin/tyvarin share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/mime/packages/tyvarin-generator.xml share/icons/hicolor/scalable/apps/tyvarin.svg \
    share/man/man1/tyvarin.1.gz share/man/de/man1/tyvarin.1.gz \
    share/doc/tyvarin/copyright share/doc/tyvarin/changelog.gz; do
    [ -s "$usr/$datei" ] || falsch "fehlt: $datei"
done
for groesse in 48 64 128 256; do
    png="$usr/share/icons/hicolor/${groesse}x${groesse}/apps/tyvarin.png"
    [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${groesse}x${groesse}" ] \
        || falsch "Symbol ${groesse}x${groesse} fehlt oder hat die falsche Größe"
done
for gz in "$usr"/share/man/man1/tyvarin.1.gz "$usr"/share/man/de/man1/tyvarin.1.gz \
    "$usr"/share/doc/tyvarin/changelog.gz; do
    gzip -t "$gz" 2>/dev/null || falsch "kein gzip: $gz"
done
# The installed program finds its libraries through the system, not the build tree.
if readelf -d "$usr/bin/tyvarin" | grep -Eq 'RPATH|RUNPATH'; then
    falsch "das installierte Programm trägt einen Bibliothekspfad"
fi

for alt in share/applications/tyvarin.desktop share/metainfo/tyvarin.metainfo.xml; do
    [ -e "$usr/$alt" ] && falsch "der alte Name ist noch da: $alt"
done

desktop-file-validate "$eintrag" || falsch "desktop-file-validate"
# No warning at all: appstreamcli fails on errors only, so its findings are read.
befund=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || falsch "appstreamcli validate"
grep -Eq '^[EW]: ' <<<"$befund" && falsch "appstreamcli meldet: $befund"
grep -q "<id>$id</id>" "$metainfo" || falsch "metainfo ohne ID $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || falsch "metainfo startet nicht $id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || falsch "metainfo nennt nicht Version $version"
# What the program offers beyond the window's first view is named everywhere.
for text in "Analyse" "3D" "F1"; do
    grep -q "$text" "$metainfo" || falsch "metainfo ohne »$text«"
    for seite in "$usr"/share/man/man1/tyvarin.1.gz "$usr"/share/man/de/man1/tyvarin.1.gz; do
        zcat "$seite" | grep -q "$text" || falsch "$seite ohne »$text«"
    done
done

# Entry, metainfo and MIME database name the same type, and *.rnd maps to it.
typ=$(sed -n 's/.*mime-type type="\([^"]*\)".*/\1/p' "$usr/share/mime/packages/tyvarin-generator.xml")
grep -qx "MimeType=$typ;" "$eintrag" || falsch "Desktop-Eintrag ohne $typ"
grep -q "<mediatype>$typ</mediatype>" "$metainfo" || falsch "metainfo ohne $typ"
update-mime-database "$usr/share/mime" 2>/dev/null || falsch "update-mime-database"
grep -q ":$typ:\*\.rnd:cs" "$usr/share/mime/globs2" 2>/dev/null || falsch "*.rnd ist nicht $typ"

# Without a display: no X server, no Wayland, no platform chosen by the caller.
ohneAnzeige() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$usr/bin/tyvarin" "$@"
}
ausgabe=$(ohneAnzeige --version)
[ $? -eq 0 ] && [ "$ausgabe" = "Tyvarin $version" ] || falsch "--version gab »$ausgabe«"
ausgabe=$(ohneAnzeige --help)
[ $? -eq 0 ] || falsch "--help endete mit Fehler"
for text in "Aufruf:" "--version" "Generatordatei (.rnd)"; do
    grep -qF -- "$text" <<<"$ausgabe" || falsch "--help ohne »$text«: $ausgabe"
done
# Mistakes on the command line: a German sentence on standard error, status 2,
# and no word from Qt, which would have needed a display.
for worte in "-x" "--farbe=rot" "a.rnd b.rnd" "-platform"; do
    # shellcheck disable=SC2086 # the words of each case
    fehlertext=$(ohneAnzeige $worte 2>&1 >/dev/null)
    status=$?
    [ $status -eq 2 ] || falsch "»tyvarin $worte« endete mit $status statt 2: $fehlertext"
    grep -q "^tyvarin: .*Mehr mit „tyvarin --help“" <<<"$(tr '\n' ' ' <<<"$fehlertext")" \
        || falsch "»tyvarin $worte« sagte: $fehlertext"
done
# The window without any display: a German sentence, no abort.
fehlertext=$(ohneAnzeige 2>&1 >/dev/null)
status=$?
[ $status -eq 1 ] && grep -q "Keine Anzeige gefunden" <<<"$fehlertext" \
    || falsch "ohne Anzeige: Status $status, »$fehlertext«"

[ $fehler -eq 0 ] && echo "Installation in Ordnung."
exit $fehler
