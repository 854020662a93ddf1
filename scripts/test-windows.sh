#!/usr/bin/env bash
# Cross-builds the core and its tests for 64-bit Windows with mingw-w64 and runs every test
# executable under Wine, then builds the setup and installs and uninstalls it there. The Wine
# prefix is private to this build, so no real one is touched. Where scripts/build-qt-windows.sh
# has built Qt for Windows, the window and its Qt tests are built too: the tests run offscreen,
# and the real window is started on a virtual X server (Xvfb), which must show its title; its
# picture lands in build/windows/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

qt=${TALLYPORT_QT_MINGW:-$HOME/.cache/tallyport/qt6-mingw-6.4.2}
window_deps=()
if [ -f "$qt/.complete" ]; then
    window_deps=(qt6-base-dev-tools librsvg2-bin icoutils xvfb xauth xdotool x11-utils netpbm fonts-wine
                 fonts-liberation)
fi
# nsis before the build is configured: the setup's target exists only where makensis does.
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 nsis "${window_deps[@]}"
jobs=$(nproc 2>/dev/null || echo 2)
build=build/windows

if [ ${#window_deps[@]} -gt 0 ]; then
    host_cmake=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' | head -1)")")
    gui_options=(-DTALLYPORT_BUILD_GUI=ON -DCMAKE_FIND_ROOT_PATH="$qt" -DCMAKE_PREFIX_PATH="$qt"
                 -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake")
else
    echo "No Qt for Windows in $qt (scripts/build-qt-windows.sh builds it): the window is not built"
    gui_options=(-DTALLYPORT_BUILD_GUI=OFF)
fi

export WINEPREFIX="$PWD/build/wine-prefix"
export WINEARCH=win64 WINEDEBUG=-all
# Wine keeps Windows file names in the Unix locale's character set, which must be UTF-8 for
# names such as Café.ini; the Windows side is then US English with the ANSI code page 1252.
# No window may open.
export LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake "${gui_options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
if [ ${#window_deps[@]} -gt 0 ] && [ ! -f "$build/tallyport.exe" ]; then
    echo "The window was not built although Qt for Windows is in $qt" >&2
    exit 1
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >/dev/null 2>&1
    wineserver -w
fi

# The tests that load Qt find it through the environment their ctest entries set. A test that
# waits on a dialog nobody answers is cut off.
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 || status=$?
# GoogleTest's own summary of each executable.
grep -E '^[0-9]+/[0-9]+ Testing: |^\[==========\] .* ran\.|^\[  (PASSED|FAILED|SKIPPED) *\]' \
    "$build/Testing/Temporary/LastTest.log" || true
wineserver -w
if [ ${#window_deps[@]} -gt 0 ]; then
    bash scripts/screenshot-windows.sh "$build" || status=$?
fi
bash scripts/test-windows-setup.sh "$build" || status=$?
exit "$status"
