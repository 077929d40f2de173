#!/bin/bash
# Builds the Debian package into a scratch folder (never installs it) and
# checks it as apt would see it: name, version, the library dependencies read
# from the binary, the files under /usr, and a binary stripped as Debian wants.
#   paket.sh BUILD_DIR VERSION
set -u
build="$1"; version="$2"
ziel="$(mktemp -d)"
trap 'rm -rf "$ziel"' EXIT
fehler=0
falsch() { echo "FEHLER: $*" >&2; fehler=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$ziel" >"$ziel/cpack.log" 2>&1 \
    || { cat "$ziel/cpack.log" >&2; echo "cpack scheiterte" >&2; exit 1; }
deb="$ziel/tyvarin_${version}_$(dpkg --print-architecture).deb"
[ -s "$deb" ] || { ls "$ziel" >&2; echo "kein Paket $deb" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = tyvarin ] || falsch "Paketname"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || falsch "Version"
dpkg-deb -f "$deb" Maintainer | grep -q '^Tyvarin-Team <' || falsch "Betreuer"
abhaengig=$(dpkg-deb -f "$deb" Depends)
for bibliothek in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -q "$bibliothek" <<<"$abhaengig" || falsch "Depends ohne $bibliothek: $abhaengig"
done

inhalt=$(dpkg-deb -c "$deb" | awk '{print $6}')
id=io.github.tyvarin.Tyvarin
for datei in ./usr/bin/tyvarin ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/mime/packages/tyvarin-generator.xml \
    ./usr/share/icons/hicolor/256x256/apps/tyvarin.png ./usr/share/man/man1/tyvarin.1.gz \
    ./usr/share/doc/tyvarin/copyright ./usr/share/doc/tyvarin/changelog.gz; do
    grep -qx -- "$datei" <<<"$inhalt" || falsch "fehlt im Paket: $datei"
done
grep -q '^\./usr/local' <<<"$inhalt" && falsch "Dateien unter /usr/local"
grep -Eq '/tyvarin\.(desktop|metainfo\.xml)$' <<<"$inhalt" && falsch "alte Namen im Paket"
beschreibung=$(dpkg-deb -f "$deb" Description)
for text in "Analyse" "3D" "F1"; do
    grep -q "$text" <<<"$beschreibung" || falsch "Beschreibung ohne »$text«"
done

dpkg-deb -x "$deb" "$ziel/inhalt"
programm="$ziel/inhalt/usr/bin/tyvarin"
readelf -S "$programm" | grep -q '\.debug_info' && falsch "Programm nicht gestrippt"
readelf -S "$programm" | grep -Eq '\.comment|\.note[[:space:]]' && falsch "Programm mit .comment/.note"
readelf -d "$programm" | grep -q 'BIND_NOW\|FLAGS.*NOW' || falsch "Programm ohne bindnow"

[ $fehler -eq 0 ] && echo "Paket in Ordnung."
exit $fehler
