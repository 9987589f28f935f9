#!/usr/bin/env bash
# Builds the Debian package of a build tree into a scratch folder and checks it as Debian would:
# lintian without errors, the control fields, the files a desktop and a manual reader need, the
# AppStream data and the desktop entry valid. Exit 77 (skipped) without the Debian tools.
# Usage: packaging/verifica_pacote.sh BUILD_DIR VERSION
set -euo pipefail
construcao="$1"
versao="$2"
for ferramenta in cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate; do
  command -v "$ferramenta" >/dev/null || { echo "SKIP: $ferramenta not installed (scripts/dependencias.sh installs it)"; exit 77; }
done
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
falhas=0
falha() { echo "FAIL: $*"; falhas=$((falhas + 1)); }

cpack --config "$construcao/CPackConfig.cmake" -G DEB -B "$pasta" >"$pasta/cpack.log" 2>&1 || { cat "$pasta/cpack.log"; exit 1; }
deb="$pasta/orvanta_${versao}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$pasta"; echo "FAIL: $deb not made"; exit 1; }

# lintian: errors fail; warnings and information are shown.
lintian --info "$deb" >"$pasta/lintian.txt" 2>&1 || true
grep -v '^N:' "$pasta/lintian.txt" | grep -v 'running with root privileges' || true
grep -q '^E: ' "$pasta/lintian.txt" && falha "lintian reports errors"

campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = orvanta ] || falha "Package is $(campo Package)"
[ "$(campo Version)" = "$versao" ] || falha "Version is $(campo Version), the project's is $versao"
[ "$(campo Section)" = science ] || falha "Section is $(campo Section)"
for biblioteca in libqt6widgets6 libqt6printsupport6 libc6 qt6-translations-l10n; do
  campo Depends | grep -q "$biblioteca" || falha "Depends lacks $biblioteca: $(campo Depends)"
done

dpkg-deb -x "$deb" "$pasta/raiz"
r="$pasta/raiz/usr"
for arquivo in bin/orvanta bin/orvanta-cli share/orvanta/ICLI.PDR share/man/man1/orvanta.1.gz \
  share/man/man1/orvanta-cli.1.gz share/applications/orvanta.desktop share/mime/packages/orvanta.xml \
  share/icons/hicolor/scalable/apps/orvanta.svg share/doc/orvanta/copyright share/doc/orvanta/changelog.gz \
  share/doc/orvanta/examples/power_supplies.orv; do
  [ -f "$r/$arquivo" ] || falha "missing /usr/$arquivo"
done
metainfo=("$r"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || falha "no AppStream metainfo"
appstreamcli validate --no-net "${metainfo[0]}" || falha "appstreamcli validate"
grep -q '<mediatype>application/x-orvanta-study</mediatype>' "${metainfo[0]}" || falha "metainfo without the study type"
desktop-file-validate "$r/share/applications/orvanta.desktop" || falha "desktop-file-validate"
grep -q '^MimeType=application/x-orvanta-study;' "$r/share/applications/orvanta.desktop" || falha "desktop entry without the study type"
grep -q '^Exec=orvanta %f' "$r/share/applications/orvanta.desktop" || falha "desktop entry does not pass the file"
# The pages name the folders of this installation and the project's version.
zcat "$r/share/man/man1/orvanta-cli.1.gz" | grep -q '/usr/share/orvanta/ICLI.PDR' || falha "orvanta-cli(1) names another data folder"
zcat "$r/share/man/man1/orvanta.1.gz" | grep -q "Orvanta $versao" || falha "orvanta(1) without the version"
# The installed program finds its data folder: the survival limits come from the rank table.
"$r/bin/orvanta-cli" analyse "$r/share/doc/orvanta/examples/power_supplies.orv" | grep -q '98.14%' ||
  falha "the installed orvanta-cli does not read its rank table"
[ "$("$r/bin/orvanta-cli" --version)" = "orvanta-cli $versao" ] || falha "orvanta-cli --version"

echo "$(basename "$deb"): $falhas failures"
[ "$falhas" -eq 0 ]
