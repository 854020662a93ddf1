#!/usr/bin/env bash
# Builds Tallyport in Release and starts its window. Arguments go to the program, for example
# --app-folder FOLDER to keep the settings and master projects in FOLDER.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)"
if [ -x build/release/tallyport ]; then
    exec build/release/tallyport "$@"
elif [ -x build/release/tallyport-cli ]; then
    echo "Qt 6 was not found, so the window was not built; starting tallyport-cli." >&2
    exec build/release/tallyport-cli "${@:---help}"
fi
echo "Qt 6 was not found, so the window was not built." >&2
exit 1
