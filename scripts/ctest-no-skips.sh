#!/usr/bin/env bash
# Runs ctest in BUILD_FOLDER with the given options, then fails, listing them, when a test it
# expected to run was skipped: a test a machine skips hides what it checks. Finds CTest's own
# skips and disabled tests, GoogleTest's "[  SKIPPED ]" (also inside an executable run as one
# test, as under Wine) and Qt Test's "SKIP   :" lines. A skip says why in the test's output.
#   scripts/ctest-no-skips.sh BUILD_FOLDER [CTEST_OPTION...]
set -euo pipefail

# Skips that are expected where the tests run, each entry an extended regular expression
# matched against the whole test name, with a comment saying why. Empty: every test runs.
expected=(
)

build=${1:?usage: ctest-no-skips.sh BUILD_FOLDER [CTEST_OPTION...]}
shift
results=$(cd "$build" && pwd)/Testing/Temporary/results.xml
rm -f "$results"
status=0
ctest --test-dir "$build" --output-junit "$results" "$@" || status=$?
[ -f "$results" ] || exit 1

# CTest's verdicts come from its JUnit results; the tests' own output from its log, where it is
# whole (the results keep only its start for a test that passed). One name a line; GoogleTest
# repeats each name in its summary.
skipped=$(
    {
        awk -F'"' '/<testcase / && /status="(notrun|disabled)"/ { print $2 }' "$results"
        # Windows programs end their lines with a carriage return.
        awk '
            { sub(/\r$/, "") }
            /^\[  SKIPPED \] [^ ]+\.[^ ]+/ { print $4 }
            /^SKIP   : / { sub(/\(.*/, "", $3); print $3 }
        ' "$build/Testing/Temporary/LastTest.log"
    } | sort -u
)

unexpected=()
while IFS= read -r name; do
    [ -n "$name" ] || continue
    allowed=false
    for pattern in "${expected[@]}"; do
        [[ $name =~ ^($pattern)$ ]] && allowed=true
    done
    $allowed || unexpected+=("$name")
done <<<"$skipped"

if [ ${#unexpected[@]} -gt 0 ]; then
    echo "FAILED: tests that should run were skipped (the reasons are in" \
        "$build/Testing/Temporary/LastTest.log):" >&2
    printf '    %s\n' "${unexpected[@]}" >&2
    status=1
fi
exit "$status"
