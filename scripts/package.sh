#!/usr/bin/env bash
# Builds an installable package of Tallyport and prints where it is:
#   scripts/package.sh debian    build/release/tallyport_<version>_amd64.deb
#   scripts/package.sh windows   build/windows/TallyportSetup-<version>.exe (cross-built here:
#                                tallyport-cli.exe only, as the window needs a Qt 6 SDK)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

case ${1:-} in
debian)
    bash scripts/install-deps.sh
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j "$jobs" --target package >/dev/null
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/release/CMakeCache.txt)
    echo "build/release/tallyport_${version}_amd64.deb"
    ;;
windows)
    bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix nsis
    cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DTALLYPORT_BUILD_GUI=OFF >/dev/null
    cmake --build build/windows -j "$jobs" --target setup >/dev/null
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
    echo "build/windows/TallyportSetup-${version}.exe"
    ;;
*)
    echo "usage: scripts/package.sh debian|windows" >&2
    exit 2
    ;;
esac
