#!/usr/bin/env bash
# Whole-process wall time and peak memory of a round trip through the INI store (open, change one
# value, save), against cp of the same file, SimpleIni (the same round trip) and inih (parse
# only): median of 5 runs each, every run on a fresh copy of one generated file.
#   bench/compare-processes.sh [path of ini_libraries_bench]
set -euo pipefail

bench=${1:-build/bench/bench/ini_libraries_bench}
runs=5
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$bench" generate "$folder/generated.ini"

# Prints "median-seconds peak-kilobytes" of the command given, run on a fresh copy each time.
measure() {
    local times=() peaks=() start end
    for ((i = 0; i < runs; i++)); do
        cp "$folder/generated.ini" "$folder/work.ini"
        sync
        start=$(date +%s%N)
        /usr/bin/time -f %M -o "$folder/rss" "$@" >/dev/null
        end=$(date +%s%N)
        times+=($(((end - start) / 1000)))
        peaks+=($(cat "$folder/rss"))
    done
    local time peak
    time=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
    peak=$(printf '%s\n' "${peaks[@]}" | sort -n | sed -n "$((runs / 2 + 1))p")
    echo "$time $peak"
}

awk -v bytes="$(stat -c %s "$folder/generated.ini")" -v runs="$runs" \
    'BEGIN { printf "%.1f MB, whole processes, median of %d runs\n\n", bytes / 1e6, runs }'
printf '%-10s %10s %8s %12s\n' tool "wall ms" "x cp" "peak MB"
read -r cpTime cpPeak < <(measure cp "$folder/work.ini" "$folder/copy.ini")
for tool in cp inih simpleini tallyport; do
    if [ "$tool" = cp ]; then
        time=$cpTime peak=$cpPeak
    else
        read -r time peak < <(measure "$bench" "$tool" "$folder/work.ini")
    fi
    [ "$tool" = simpleini ] && simpleTime=$time
    [ "$tool" = tallyport ] && ourTime=$time
    awk -v n="$tool" -v t="$time" -v c="$cpTime" -v p="$peak" \
        'BEGIN { printf "%-10s %10.1f %8.1f %12.1f\n", n, t / 1000, t / c, p / 1024 }'
done
awk -v a="$ourTime" -v b="$simpleTime" 'BEGIN { printf "\ntallyport / simpleini: %.2f\n", a / b }'
