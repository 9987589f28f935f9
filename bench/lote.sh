#!/usr/bin/env bash
# Batch speed of `orvanta-cli analyse`: makes 10,000 small calculated studies (six to twelve rows
# each, one in four a suspension, a warranty and a specified life, half by regression and half by
# maximum likelihood) and times one JSON Lines run over them all, wall time and, when valgrind is
# there, instructions. Usage: bench/lote.sh [path/to/orvanta-cli] (ORVANTA_ESTUDOS sets the count).
set -euo pipefail
aqui="$(cd "$(dirname "$0")/.." && pwd)"
cli="${1:-$aqui/build/bin/orvanta-cli}"
n="${ORVANTA_ESTUDOS:-10000}"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT

# Studies as the program writes them (CR LF lines, the run options after the colours).
for ((k = 0; k < n; k++)); do
  linhas=$((6 + k % 7))
  metodo=$([ $((k % 2)) -eq 0 ] && echo G || echo E)
  {
    printf 'Lote %d\r\n 0 \r\nh\r\n 150 \r\n 400 \r\n %d \r\n' "$k" "$((linhas + 2))"
    for ((i = 1; i <= linhas; i++)); do
      t=$(((i * 97 + k * 13) % 900 + i * 40))
      if [ $((i % 4)) -eq 0 ]; then printf '%d       SUSP\r\n' "$t"; else printf '%d\r\n' "$t"; fi
    done
    printf '0\r\n0\r\n255\r\n65535\r\nY\r\n%s\r\n-1 \r\nN\r\n' "$metodo"
  } >"$pasta/estudo$k.orv"
done

cd "$pasta"
saida="$pasta/saida.jsonl"
# Wall time depends on what else the shared machine runs; the processor time beside it does less.
TIMEFORMAT='%R s wall, %U s user, %S s system'
{ time { rc=0; "$cli" analyse --json estudo*.orv >"$saida" 2>/dev/null || rc=$?; }; } 2>"$pasta/tempo"
tempo="$(cat "$pasta/tempo")"
linhas=$(wc -l <"$saida")
erros=$(grep -c '"error"' "$saida" || true)
echo "$n studies in one run: $tempo; $linhas lines, $erros with an error, exit $rc"
if command -v valgrind >/dev/null 2>&1; then
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$cli" analyse --json estudo*.orv 2>&1 >/dev/null |
    awk -v n="$n" '/Collected/ {printf "%.0f million instructions, %.0f thousand a study\n", $4 / 1e6, $4 / n / 1e3}'
fi
