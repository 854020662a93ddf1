#!/usr/bin/env bash
# Builds Tallyport in Release and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)"
if [ -x build/release/tallyport ]; then
    exec build/release/tallyport "$@"
elif [ -x build/release/tallyport-cli ]; then
    exec build/release/tallyport-cli "${@:---help}"
fi
echo "Built the core library; no program to start yet."
