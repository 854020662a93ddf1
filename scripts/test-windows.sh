#!/usr/bin/env bash
# Cross-builds the window, the command line and their tests for 64-bit Windows with mingw-w64
# (building Qt for Windows first where it is missing) and runs every test executable under
# Wine, the window's Qt tests offscreen; then starts the real window on a virtual X server
# (Xvfb), which must show its title (its picture lands in build/windows/screenshots), and builds
# the setup and installs and uninstalls it there. The Wine prefix is private to this build, so
# no real one is touched.
set -euo pipefail
cd "$(dirname "$0")/.."

# Wine first: the build runs its test executables through the Wine it finds when configured.
bash scripts/install-deps.sh wine wine64 xvfb xauth xdotool x11-utils x11-apps netpbm \
    fonts-wine fonts-liberation
bash scripts/configure-windows.sh build/windows
jobs=$(nproc 2>/dev/null || echo 2)
build=build/windows

export WINEPREFIX="$PWD/build/wine-prefix"
export WINEARCH=win64 WINEDEBUG=-all
# Wine keeps Windows file names in the Unix locale's character set, which must be UTF-8 for
# names such as Café.ini; the Windows side is then US English with the ANSI code page 1252.
# No window may open.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

cmake --build "$build" -j "$jobs"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi

# The tests that load Qt find it through the environment their ctest entries set. A test that
# waits on a dialog nobody answers is cut off; one that was skipped fails the run.
status=0
bash scripts/ctest-no-skips.sh "$build" --output-on-failure -j "$jobs" --timeout 300 || status=$?
# GoogleTest's own summary of each executable.
grep -E '^[0-9]+/[0-9]+ Testing: |^\[==========\] .* ran\.|^\[  (PASSED|FAILED|SKIPPED) *\]' \
    "$build/Testing/Temporary/LastTest.log" || true
wineserver -w
bash scripts/screenshot-windows.sh "$build" || status=$?
bash scripts/test-windows-setup.sh "$build" || status=$?
exit "$status"
