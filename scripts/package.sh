#!/usr/bin/env bash
# Builds an installable package of Tallyport and prints where it is:
#   scripts/package.sh debian    build/release/tallyport_<version>_amd64.deb
#   scripts/package.sh windows   build/windows/TallyportSetup-<version>.exe (cross-built here,
#                                the window with its Qt; Qt for Windows is built first where it
#                                is missing)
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
    bash scripts/configure-windows.sh build/windows >&2
    cmake --build build/windows -j "$jobs" --target setup >/dev/null
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
    echo "build/windows/TallyportSetup-${version}.exe"
    ;;
*)
    echo "usage: scripts/package.sh debian|windows" >&2
    exit 2
    ;;
esac
