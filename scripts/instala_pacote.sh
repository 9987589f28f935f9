#!/usr/bin/env bash
# Installs the Debian package of build/ on this machine as a user would (apt install ./...deb),
# checks what a desktop user finds (the programs, both manual pages, the menu entry, the study
# type and its default application, the examples), then removes it and checks that nothing is
# left. Changes the machine: run it by hand, as root, never from the test suite.
# Usage: scripts/instala_pacote.sh [BUILD_DIR]
set -euo pipefail
aqui="$(cd "$(dirname "$0")/.." && pwd)"
construcao="$(realpath "${1:-$aqui/build}")"
source "$aqui/scripts/dependencias.sh"
instala_empacotamento
instala_faltantes man-db xdg-utils shared-mime-info desktop-file-utils
versao="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$construcao/CPackConfig.cmake")"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
cpack --config "$construcao/CPackConfig.cmake" -G DEB -B "$pasta" >/dev/null
deb="$(ls "$pasta"/orvanta_*.deb)"
echo "== apt install $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null

falhas=0
confere() {  # description, command...
  local descricao="$1"; shift
  if "$@" >/dev/null 2>&1; then echo "ok   $descricao"; else echo "FAIL $descricao"; falhas=$((falhas + 1)); fi
}
confere "orvanta --version gives $versao" bash -c "[ \"\$(orvanta --version)\" = 'orvanta $versao' ]"
confere "orvanta-cli analyses the installed examples" orvanta-cli analyse --json /usr/share/doc/orvanta/examples/bearings.orv /usr/share/doc/orvanta/examples/pump_fleet.orv
confere "man orvanta" man -w orvanta
confere "man orvanta-cli" man -w orvanta-cli
confere "the menu entry" test -f /usr/share/applications/orvanta.desktop
confere "a .orv file is application/x-orvanta-study" bash -c "[ \"\$(xdg-mime query filetype /usr/share/doc/orvanta/examples/bearings.orv)\" = application/x-orvanta-study ]"
echo "     xdg-mime query default application/x-orvanta-study: $(xdg-mime query default application/x-orvanta-study)"
confere "double-click opens studies with orvanta.desktop" bash -c "[ \"\$(xdg-mime query default application/x-orvanta-study)\" = orvanta.desktop ]"
confere "the desktop database lists the type" grep -q 'application/x-orvanta-study=orvanta.desktop' /usr/share/applications/mimeinfo.cache
confere "the AppStream data" test -f /usr/share/metainfo/org.orvanta.Orvanta.metainfo.xml

echo "== apt remove orvanta"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq orvanta >/dev/null
confere "no program left" bash -c "! command -v orvanta && ! command -v orvanta-cli"
confere "no file of the package left" bash -c "! ls /usr/share/orvanta /usr/share/doc/orvanta /usr/share/man/man1/orvanta.1.gz 2>/dev/null"
confere "the study type unregistered" bash -c "! grep -q x-orvanta-study /usr/share/mime/globs2"
echo "$falhas failures"
[ "$falhas" -eq 0 ]
