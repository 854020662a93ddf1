#!/usr/bin/env bash
# Runs the window's tests and the tests that start processes or hold locks ROUNDS times each
# (ctest --repeat until-fail) beside a CPU load on every core (stress-ng): a test that waits on
# time rather than on what it needs fails here. Uses the Release build that scripts/test.sh
# makes.
#   scripts/stress-tests.sh [ROUNDS]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh stress-ng
rounds=${1:-20}
build=build/release
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

stress-ng --cpu "$jobs" --timeout 3h --quiet &
load=$!
trap 'kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true' EXIT

processes='^(FileLock|LaunchTest)\.|^CommandLineTest\.(TwoProcesses|CommandsStartedAtOnce|ACommandWaitsForTheLock|TheBashCompletion)'
run() {
    bash scripts/ctest-no-skips.sh "$build" "$@" -j "$jobs" --output-on-failure \
        --repeat until-fail:"$rounds"
}
status=0
run -L gui || status=1
run -R "$processes" || status=1
exit "$status"
