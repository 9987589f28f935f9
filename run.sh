#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvanta (optionally with a study file).
# Without a display, the study (or the bundled example) is analysed on the command line.
set -euo pipefail
aqui="$(cd "$(dirname "$0")" && pwd)"
estudo="${1:-}"
[ -n "$estudo" ] && estudo="$(realpath "$estudo")"
cd "$aqui"
source scripts/dependencias.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
alvos=(orvanta-cli tabela_postos)
[ -f app/CMakeLists.txt ] && alvos+=(orvanta)
cmake --build build -j"$(nproc)" --target "${alvos[@]}"
if [ -x build/bin/orvanta ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  if [ -n "$estudo" ]; then exec build/bin/orvanta "$estudo"; else exec build/bin/orvanta; fi
fi
[ -x build/bin/orvanta ] && echo "No display: analysing on the command line instead." >&2
exec build/bin/orvanta-cli analyse "${estudo:-$aqui/examples/bearings.orv}"
