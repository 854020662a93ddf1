#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each for SECONDS (default 60). What a run finds new is
# kept in build/fuzz/corpus/<target> and seeds the next run; a crash stops the script with the
# fuzzer's report and leaves the input that caused it in build/fuzz.
#
# usage: scripts/fuzz.sh [SECONDS [TARGET...]]   (targets: ini_store master_project settings
#          update_information whats_new ini_changes unified_diff meridale_settings
#          project_archive, and writer_SIBLING for each sibling with a project file, such as
#          writer_quayline; the build lists them all in build/fuzz/fuzz/targets.txt)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh clang libclang-rt-dev

seconds=${1:-60}
# How long one input may take before it counts as a hang; a machine busy with other work may
# need more (FUZZ_TIMEOUT=60).
timeout=${FUZZ_TIMEOUT:-10}
shift || true
targets=("$@")
jobs=$(nproc 2>/dev/null || echo 2)
build=build/fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DTALLYPORT_BUILD_FUZZ=ON -DTALLYPORT_BUILD_TESTS=OFF \
      -DTALLYPORT_BUILD_GUI=OFF >/dev/null
# Every target, as the build names them, when none is given.
[ ${#targets[@]} -eq 0 ] && mapfile -t targets <"$build/fuzz/targets.txt"
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

# Seeds that the fuzzer reads but never writes to.
seeds_of() {
    case "$1" in
        ini_store) echo tests/fixtures ;;
        master_project) echo tests/fixtures ;;
        settings | ini_changes | meridale_settings) echo tests/fixtures/IniSettings ;;
        unified_diff) echo tests/fixtures ;;
        project_archive) echo tests/fixtures/Archive ;;
        writer_*) name=${1#writer_}; echo "tests/fixtures/${name^}" ;;
        *) echo "fuzz/seeds/$1" ;;
    esac
}

for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    log="$build/fuzz_$target.log"
    mkdir -p "$corpus"
    if ! (cd "$build" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
              "./fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="$timeout" -max_len=1048576 \
              "corpus/$target" "$OLDPWD/$(seeds_of "$target")") >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$target failed; its report is in $log" >&2
        exit 1
    fi
    echo "fuzz_$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
done
