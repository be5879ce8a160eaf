#!/usr/bin/env bash
# Builds everything and runs every test: once as built, once under ASan and UBSan.
# --quick skips the sanitizer pass.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
# Level tables are heavy to compile: about 2 GB of memory a job.
mem_jobs=$(( $(awk '/MemAvailable/ {print int($2 / 2097152)}' /proc/meminfo) ))
jobs=$(nproc)
[ "$mem_jobs" -lt "$jobs" ] && jobs=$mem_jobs
[ "$jobs" -lt 1 ] && jobs=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
if [ "${1:-}" != "--quick" ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DESCAPE_SANITIZE=ON >/dev/null
  cmake --build build-asan -j "$jobs"
  # intercept_tls_get_addr=0: libcurl's TLS library sets up its thread-local block on the main
  # thread while the program exits, and LeakSanitizer then guesses the block's bounds from the
  # heap word before it; where the block happens to start 16 bytes into a page, the guess is
  # garbage and the leak check crashes. Without the interception the check still scans every
  # thread's static TLS, and the heap from there.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd build-asan && ctest --output-on-failure -j"$jobs")
fi
