#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest: first a normal
# build, then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then
# each fuzzer for a bounded time (ORVANTA_FUZZ_SECONDS, default 60) on the seed corpus.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
(cd build-asan && ctest --output-on-failure -j"$jobs")

echo "== fuzzing"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DORVANTA_FUZZ=ON -DORVANTA_TESTS=OFF -DORVANTA_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"
segundos="${ORVANTA_FUZZ_SECONDS:-60}"
for alvo in estudo analise; do
  novo="$(mktemp -d)"
  (cd build-fuzz && "./bin/${alvo}_fuzz" -max_total_time="$segundos" -timeout=10 -max_len=8192 \
     -print_final_stats=1 "$novo" "../fuzz/corpus/$alvo" ../fuzz/regressoes 2>&1 | tail -n 3)
  rm -rf "$novo"
done
echo "fuzzing: 2 passed, 0 failed"
