#!/usr/bin/env bash
# Cross-builds the core and its tests for 64-bit Windows with mingw-w64 and runs every test
# executable under Wine, then builds the setup and installs and uninstalls it there. The Wine
# prefix is private to this build, so no real one is touched.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64
jobs=$(nproc 2>/dev/null || echo 2)
build=build/windows

export WINEPREFIX="$PWD/build/wine-prefix"
export WINEARCH=win64 WINEDEBUG=-all
# Wine keeps Windows file names in the Unix locale's character set, which must be UTF-8 for
# names such as Café.ini; the Windows side is then US English with the ANSI code page 1252.
# No window may open.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTALLYPORT_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j "$jobs"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi

status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" || status=$?
# GoogleTest's own summary of each executable.
grep -E '^[0-9]+/[0-9]+ Testing: |^\[==========\] .* ran\.|^\[  (PASSED|FAILED|SKIPPED) *\]' \
    "$build/Testing/Temporary/LastTest.log" || true
wineserver -w
bash scripts/test-windows-setup.sh "$build" || status=$?
exit "$status"
