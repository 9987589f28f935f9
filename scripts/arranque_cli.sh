#!/usr/bin/env bash
# Cold start of orvanta-cli: the median wall time of many short runs (version and a small
# analysis), and the Qt libraries the tool loads. Usage: scripts/arranque_cli.sh [path/to/orvanta-cli]
set -euo pipefail
aqui="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$aqui/build/bin/orvanta-cli}"
vezes="${ORVANTA_VEZES:-60}"
estudo="$aqui/examples/bearings.orv"

mediana() {  # milliseconds, median of $vezes runs of the command given
  local t0 t1 i
  for ((i = 0; i < vezes; i++)); do
    t0=$(date +%s%N); "$@" >/dev/null 2>&1 || true; t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  done | sort -n | awk '{v[NR] = $1} END {printf "%.2f ms\n", v[int((NR + 1) / 2)] / 1000}'
}

echo "Qt libraries: $(ldd "$cli" | grep -o 'libQt6[A-Za-z]*' | sort -u | tr '\n' ' ')"
echo "--version:          $(mediana "$cli" --version)"
echo "analyse (bearings): $(mediana "$cli" analyse "$estudo")"

# Instructions executed, which unlike wall time do not depend on what else the machine is doing.
if command -v valgrind >/dev/null 2>&1; then
  instrucoes() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      awk '/Collected/ {printf "%.1f million instructions\n", $4 / 1e6}'
  }
  echo "--version:          $(instrucoes "$cli" --version)"
  echo "analyse (bearings): $(instrucoes "$cli" analyse "$estudo")"
fi
