#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the Release build and its Debian
# package, then the core tests again with AddressSanitizer and UndefinedBehaviorSanitizer, a
# short run of each fuzz target, then the core tests built for Windows and run under Wine, with
# the Windows setup. A test that was skipped fails the run as a failed one does.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs"
bash scripts/ctest-no-skips.sh build/release --output-on-failure -j "$jobs"
bash scripts/test-debian-package.sh build/release

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYPORT_SANITIZE=ON \
      -DTALLYPORT_BUILD_GUI=OFF >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    bash scripts/ctest-no-skips.sh build/sanitize --output-on-failure -j "$jobs" -L core

bash scripts/fuzz.sh 5

bash scripts/test-windows.sh
