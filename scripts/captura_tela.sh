#!/usr/bin/env bash
# Screenshot of the main window with an example study, made under Xvfb at 96 dpi: docs/orvanta.png.
# Usage: scripts/captura_tela.sh [study.orv, default examples/power_supplies.orv] [output.png]
set -euo pipefail
aqui="$(cd "$(dirname "$0")/.." && pwd)"
estudo="$(realpath "${1:-$aqui/examples/power_supplies.orv}")"
saida="$(realpath -m "${2:-$aqui/docs/orvanta.png}")"
cd "$aqui"

# What the build needs, then the virtual display and the capture tools, each only when missing.
# shellcheck source=scripts/dependencias.sh
source scripts/dependencias.sh
instala_faltantes xvfb imagemagick x11-utils

[ -f build/CMakeCache.txt ] ||
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build -j"${ORVANTA_JOBS:-$(nproc)}" --target orvanta tabela_postos >/dev/null

# A private copy of the program, so its settings file (English, Weibull paper) is the one
# written here and the user's own settings are neither read nor overwritten.
pasta="$(mktemp -d)"
xvfb_pid=""
prog_pid=""
encerra() {
  if [ -n "$prog_pid" ]; then kill "$prog_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$pasta"
}
trap encerra EXIT
cp build/bin/orvanta build/bin/ICLI.PDR "$pasta/"
printf 'Language = 0\r\nGraphics = 1\r\n%s/\r\n' "$(dirname "$estudo")" >"$pasta/Orv62.ini"

# The first free display number.
tela=99
while [ -e "/tmp/.X${tela}-lock" ] || [ -e "/tmp/.X11-unix/X${tela}" ]; do tela=$((tela + 1)); done
Xvfb ":$tela" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xwininfo -root -display ":$tela" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=":$tela" QT_QPA_PLATFORM=xcb "$pasta/orvanta" "$estudo" >/dev/null 2>&1 &
prog_pid=$!

# The window is up once its caption names the study; give it a moment to draw the chart.
janela=""
for _ in $(seq 150); do
  janela="$(xwininfo -root -tree -display ":$tela" 2>/dev/null | awk '/"Orvanta [0-9.]+ - / {print $1; exit}')"
  [ -n "$janela" ] && break
  kill -0 "$prog_pid" 2>/dev/null || { echo "the program ended before its window came up" >&2; exit 1; }
  sleep 0.2
done
[ -n "$janela" ] || { echo "no main window after 30 s" >&2; exit 1; }
sleep 2

geometria() { xwininfo -id "$janela" -display ":$tela" | awk -v c="$1" -F: '$1 ~ c {gsub(/ /, "", $2); print $2}'; }
x="$(geometria 'Absolute upper-left X')"
y="$(geometria 'Absolute upper-left Y')"
w="$(geometria 'Width')"
h="$(geometria 'Height')"

mkdir -p "$(dirname "$saida")"
import -display ":$tela" -window root "$pasta/tela.png"
convert "$pasta/tela.png" -crop "${w}x${h}+${x}+${y}" +repage "$saida"
echo "$saida: ${w}x${h}"
