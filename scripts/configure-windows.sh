#!/usr/bin/env bash
# Configures the cross build for 64-bit Windows (mingw-w64): the window, the command line, the
# tests and the setup. Qt for Windows comes from scripts/build-qt-windows.sh, which is run
# first when its result is missing (once per machine; it takes the better part of an hour).
#   scripts/configure-windows.sh [BUILD_FOLDER]   (default build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}

qt=${TALLYPORT_QT_MINGW:-$(bash scripts/build-qt-windows.sh --prefix)}
if [ ! -f "$qt/.complete" ]; then
    echo "No Qt for Windows in $qt: building it now from Debian's sources, once for this" \
         "machine (about 35 minutes on 2 cores; later runs reuse it)"
    TIMEFORMAT="Qt for Windows built in %0R s (CPU: %0U s user, %0S s system)"
    time TALLYPORT_QT_MINGW=$qt bash scripts/build-qt-windows.sh
fi

# libzip for Windows, static over Debian's zlib for mingw-w64: a minute, once per machine.
libzip=${TALLYPORT_LIBZIP_MINGW:-$HOME/.cache/tallyport/libzip-mingw-1.7.3}
if [ ! -f "$libzip/.complete" ]; then
    TALLYPORT_LIBZIP_MINGW=$libzip bash scripts/build-libzip-windows.sh
fi

# nsis before the build is configured: the setup's target exists only where makensis does.
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix nsis qt6-base-dev-tools librsvg2-bin \
    icoutils libz-mingw-w64-dev
host_cmake=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' | head -1)")")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTALLYPORT_BUILD_GUI=ON \
      -DCMAKE_FIND_ROOT_PATH="$qt;$libzip" -DCMAKE_PREFIX_PATH="$qt;$libzip" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake" >/dev/null
# The top-level build leaves the window out quietly when Qt is not found.
grep -qx "Qt6Widgets_DIR:PATH=$qt/lib/cmake/Qt6Widgets" "$build/CMakeCache.txt" || {
    echo "The Windows build in $build does not find Qt for Windows in $qt" >&2
    exit 1
}
