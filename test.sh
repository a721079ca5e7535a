#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest; then runs the tests
# again under the address and undefined-behaviour sanitizers (build-asan/), and finally
# fuzzes the file readers for a short while (build-fuzz/). Any failure, sanitizer report or
# fuzzer crash fails the script.
#   FUZZ_SECONDS=30 ./test.sh   (0 skips the fuzzing)
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
(cd build && ctest --output-on-failure -j2 --timeout 600)

# The sanitizer tree: the same tests, leaks included. The end-to-end runs, the install check,
# the package check, the translation check (a script, not a program) and the long soak tests
# stay in the normal tree.
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
if [ ! -f build-asan/CMakeCache.txt ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
fi
asan_filter=(-E '^(e2e|install|package|translations)_' -LE soak)
mapfile -t asan_tests < <(cd build-asan && ctest -N "${asan_filter[@]}" | sed -n 's/^ *Test *#[0-9]*: *//p')
cmake --build build-asan -j2 --target "${asan_tests[@]}"
(cd build-asan &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/../tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j2 --timeout 900 "${asan_filter[@]}")

seconds=${FUZZ_SECONDS:-30}
if [ "$seconds" != 0 ]; then
  echo "== fuzzing each file reader for $seconds s"
  ./fuzz/build.sh
  ./fuzz/run.sh "$seconds" build
fi
