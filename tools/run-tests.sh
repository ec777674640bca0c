#!/usr/bin/env bash
# Runs every test: the Release build's suite, the checks of what a player
# installs (tests/package), the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short libFuzzer run of the level loader
# from its seed corpus. Expects tools/setup.sh to have run.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

echo "== Release build: all tests"
ctest --test-dir build --output-on-failure -j2

echo "== Install tree, desktop entry, AppStream metainfo and the Debian package"
bash tests/package/check-install.sh build

echo "== AddressSanitizer + UndefinedBehaviorSanitizer build: all tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUMBREL_SANITIZE=ON > /dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j2

echo "== libFuzzer: the level loader for ${ZUMBREL_FUZZ_SECONDS:=60} s"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUMBREL_FUZZ=ON -DZUMBREL_SANITIZE=ON > /dev/null
cmake --build build-fuzz --target zumbrel_fuzz_level
corpus=$(mktemp -d)
cp tests/fuzz/corpus/* "$corpus"
build-fuzz/tests/fuzz/zumbrel_fuzz_level -max_total_time="$ZUMBREL_FUZZ_SECONDS" -max_len=65536 \
  -timeout=20 -rss_limit_mb=4096 "$corpus" 2> build-fuzz/fuzz.log || { tail -50 build-fuzz/fuzz.log; exit 1; }
grep -E '^Done|stat::number_of_executed_units' build-fuzz/fuzz.log || true
echo "fuzzing found nothing"
