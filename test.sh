#!/usr/bin/env bash
# Installs what is missing (with the Debian packaging tools, and CUPS with a cups-pdf queue for the
# real-printer test, cupsd started when it is not running), builds everything and runs every test
# through CTest: first a normal build (its Debian package checked too), then the whole suite again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the three fuzzers side by side for a
# bounded time (ORVANTA_FUZZ_SECONDS, default 60) on their merged corpora.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
instala_empacotamento
prepara_impressora_teste
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
# -O2 without debug information keeps the build short; warnings are errors here and in CI.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DORVANTA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g1" \
  -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF -DORVANTA_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
(cd build-asan && ctest --output-on-failure -j"$jobs")

echo "== fuzzing"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DORVANTA_FUZZ=ON -DORVANTA_TESTS=OFF -DORVANTA_BENCH=OFF -DORVANTA_WERROR=ON >/dev/null
cmake --build build-fuzz -j"$jobs"
segundos="${ORVANTA_FUZZ_SECONDS:-60}"
# The three fuzzers at once for the same bounded time, each starting from its merged corpus
# (new finds go to a scratch folder); a crash fails the run and leaves its input in build-fuzz/.
fuzz() {
  local alvo="$1" novo rc=0
  novo="$(mktemp -d)"
  (cd build-fuzz && "./bin/${alvo}_fuzz" -max_total_time="$segundos" -timeout=10 -max_len=8192 \
     -print_final_stats=1 "$novo" "../fuzz/corpus/$alvo" ../fuzz/regressoes >"${alvo}.log" 2>&1) || rc=$?
  rm -rf "$novo"
  tail -n 3 "build-fuzz/${alvo}.log"
  [ $rc -eq 0 ] || { echo "${alvo}_fuzz failed:"; tail -n 40 "build-fuzz/${alvo}.log"; }
  return $rc
}
alvos=(estudo analise configuracoes)
pids=()
for alvo in "${alvos[@]}"; do fuzz "$alvo" & pids+=($!); done
falhas=0
for pid in "${pids[@]}"; do wait "$pid" || falhas=$((falhas + 1)); done
echo "fuzzing: $((${#alvos[@]} - falhas)) passed, $falhas failed"
[ $falhas -eq 0 ]
