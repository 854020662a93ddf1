#!/usr/bin/env bash
# What a user feels, each against its floor, measured in one run and printed as one table:
#   - the INI store's round trip on a generated 11.5 MB file (open it, change one value, save it)
#     against a durable copy of the file (dd conv=fsync) and against SimpleIni's round trip;
#   - tallyport-cli status and create-files over eight active siblings whose files are
#     unchanged, and all changed, against eight durable copies of those files;
#   - the window from start to shown: tallyport on a private Xvfb display until its main window
#     is mapped, against a bare Qt window started and watched the same way;
#   - tallyport-cli export of the project, against a durable copy of its archive, and import of
#     that archive into a fresh application folder, against durable copies of the nine files
#     it restores (the master project and the eight sibling files).
# Every figure is the median of RUNS whole processes (default 5), each timed from its start to
# its end; peak memory is the process's largest resident set.
#   bash bench/run.sh [BUILD_FOLDER]    (default build/bench; configured and built as needed)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${RUNS:-5}

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DTALLYPORT_BUILD_TESTS=OFF >/dev/null
fi
cmake -S "$root" -B "$build" -DTALLYPORT_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target ini_libraries_bench tallyport-cli tallyport bare_window >/dev/null

bench=$build/bench/ini_libraries_bench
cli=$build/tallyport-cli
work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# once PREPARE COMMAND...: PREPARE (untimed) and then COMMAND as one process; sets us and kb to
# its wall time (microseconds) and peak memory (KiB).
once() {
    local prepare=$1 start end
    shift
    $prepare
    sync
    start=$(date +%s%N)
    /usr/bin/time -f %M -o "$work/peak" "$@" >/dev/null 2>&1 </dev/null
    end=$(date +%s%N)
    us=$(((end - start) / 1000))
    kb=$(tail -n 1 "$work/peak")
}

# measure PREPARE COMMAND...: the same RUNS times; us and kb are the medians.
measure() {
    local times=() peaks=()
    for ((run = 0; run < runs; run++)); do
        once "$@"
        times+=("$us")
        peaks+=("$kb")
    done
    us=$(median "${times[@]}")
    kb=$(median "${peaks[@]}")
}

# Durable copies of the files named, one dd each, as a floor for commands that write them.
copies=$work/durable-copies.sh
cat >"$copies" <<'EOF'
for file in "$@"; do dd if="$file" of="$file.copy" bs=1M conv=fsync status=none; done
EOF

rows=()
# row WHAT MICROSECONDS FLOOR_MICROSECONDS [PEAK_KIB]
row() {
    rows+=("$(awk -v what="$1" -v t="$2" -v f="$3" -v p="${4:-}" 'BEGIN {
        printf "%-50s %9.1f %9.1f %6.2f %9s", what, t / 1000, f / 1000, t / f,
            p == "" ? "-" : sprintf("%.1f", p / 1024) }')")
}

# The store's round trip.
"$bench" generate "$work/generated.ini"
fileBytes=$(stat -c %s "$work/generated.ini")
fresh_copy() { cp "$work/generated.ini" "$work/work.ini"; }
# The three take turns, so that a change in the machine's load meets them alike.
ddTimes=() storeTimes=() storePeaks=() simpleTimes=() simplePeaks=()
for ((turn = 0; turn < runs; turn++)); do
    once : dd if="$work/generated.ini" of="$work/copy.ini" bs=1M conv=fsync status=none
    ddTimes+=("$us")
    once fresh_copy "$bench" tallyport "$work/work.ini"
    storeTimes+=("$us") storePeaks+=("$kb")
    once fresh_copy "$bench" simpleini "$work/work.ini"
    simpleTimes+=("$us") simplePeaks+=("$kb")
done
ddTime=$(median "${ddTimes[@]}")
storeTime=$(median "${storeTimes[@]}")
storePeak=$(median "${storePeaks[@]}")
simpleTime=$(median "${simpleTimes[@]}")
simplePeak=$(median "${simplePeaks[@]}")
megabytes=$(awk -v b="$fileBytes" 'BEGIN { printf "%.1f", b / 1e6 }')
row "store round trip, $megabytes MB / durable copy" "$storeTime" "$ddTime" "$storePeak"
row "store round trip / SimpleIni round trip" "$storeTime" "$simpleTime" "$storePeak"

# A project with eight active siblings, their files written once.
app=$work/app
siblings=(Quayline Harrow Tillard Meridale Corrie Larchet Thornet Wendle)
"$cli" --app-folder "$app" set PROJECT.Name=Bench "PROJECT.Folder=$work/survey" >/dev/null 2>&1
for sibling in "${siblings[@]}"; do
    "$cli" --app-folder "$app" program-folder "$sibling" "$work/programs/$sibling" >/dev/null
done
"$cli" --app-folder "$app" set TILLARD.Use=1 MERIDALE.Use=1 LARCHET.Use=1 THORNET.Use=1 \
    WENDLE.Use=1 >/dev/null 2>&1
"$cli" --app-folder "$app" --yes create-files >/dev/null 2>&1
mapfile -t siblingFiles < <("$cli" --app-folder "$app" status | cut -f 4)
[ "${#siblingFiles[@]}" -eq 8 ] || { echo "expected 8 sibling files" >&2; exit 1; }
# Puts back each sibling file as written, less its first key, so that every file is out of date.
for file in "${siblingFiles[@]}"; do cp "$file" "$file.written"; done
stale_files() {
    for file in "${siblingFiles[@]}"; do sed 2d "$file.written" >"$file"; done
}
expect_states() {
    local states
    states=$("$cli" --app-folder "$app" status | cut -f 2 | sort -u)
    [ "$states" = "$1" ] || { echo "sibling files: \"$states\", not \"$1\"" >&2; exit 1; }
}

measure : bash "$copies" "${siblingFiles[@]}"
copiesTime=$us
expect_states unchanged
measure : "$cli" --app-folder "$app" status
row "status, 8 sibling files unchanged / 8 copies" "$us" "$copiesTime" "$kb"
measure : "$cli" --app-folder "$app" --yes create-files
row "create-files, 8 unchanged / 8 copies" "$us" "$copiesTime" "$kb"
stale_files
expect_states changes
measure : "$cli" --app-folder "$app" status
row "status, 8 sibling files changed / 8 copies" "$us" "$copiesTime" "$kb"
measure stale_files "$cli" --app-folder "$app" --yes create-files
row "create-files, 8 changed / 8 copies" "$us" "$copiesTime" "$kb"
expect_states unchanged

# Export, and import on another machine: a fresh application folder with its own program
# folders.
archive=$work/project.zip
remove_archive() { rm -f "$archive"; }
measure remove_archive "$cli" --app-folder "$app" export "$archive"
exportTime=$us exportPeak=$kb
measure : bash "$copies" "$archive"
row "export / durable copy of the archive" "$exportTime" "$us" "$exportPeak"
other=$work/other
fresh_machine() {
    rm -rf "$other"
    for sibling in "${siblings[@]}"; do
        "$cli" --app-folder "$other/app" program-folder "$sibling" "$other/programs/$sibling" \
            >/dev/null
    done
}
measure fresh_machine "$cli" --app-folder "$other/app" --yes import "$archive" \
    --folder "$other/survey"
importTime=$us importPeak=$kb
restored=("$other/app/Project/Bench.prj")
mapfile -t -O 1 restored < <("$cli" --app-folder "$other/app" status | cut -f 4)
[ "${#restored[@]}" -eq 9 ] || { echo "expected 9 restored files" >&2; exit 1; }
measure : bash "$copies" "${restored[@]}"
row "import / 9 durable copies" "$importTime" "$us" "$importPeak"

# shown_us CLASS COMMAND...: microseconds from starting COMMAND until a window of that class
# is viewable.
shown_us() {
    local class=$1 start end id pid
    shift
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while :; do
        id=$(xwininfo -root -tree | awk -v c="(\"$class\"" 'index($0, c) { print $1; exit }')
        if [ -n "$id" ] && xwininfo -id "$id" 2>/dev/null | grep -q IsViewable; then break; fi
        if [ $((($(date +%s%N) - start) / 1000000000)) -ge 30 ]; then
            echo "$class shows no window" >&2
            exit 1
        fi
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000))
}
window_median() {
    local times=() shown
    for ((i = 0; i < runs; i++)); do
        shown=$(shown_us "$@")
        times+=("$shown")
    done
    median "${times[@]}"
}

# The window, on a display of its own; without a window manager a window is shown once mapped.
measure_window() {
    # A display number far from those that test runs and desktops take.
    local display=70
    while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:$display
    for ((i = 0; i < 100; i++)); do
        xwininfo -root >/dev/null 2>&1 && break
        sleep 0.1
    done
    bareTime=$(window_median bare_window "$build/bench/bare_window")
    windowTime=$(window_median tallyport "$build/tallyport" --app-folder "$app")
    row "window, start to shown / a bare Qt window" "$windowTime" "$bareTime"
}
if command -v Xvfb >/dev/null && command -v xwininfo >/dev/null; then
    measure_window
else
    echo "Xvfb or xwininfo (x11-utils) is missing: the window is not measured" >&2
fi

awk -v runs="$runs" -v cores="$(nproc)" -v load="$(cut -d ' ' -f 1 /proc/loadavg)" 'BEGIN {
    printf "median of %d runs, whole processes; %d cores, load %s\n\n", runs, cores, load }'
printf '%-50s %9s %9s %6s %9s\n' what "ms" "floor ms" ratio "peak MiB"
printf '%s\n' "${rows[@]}"
awk -v p="$storePeak" -v s="$simplePeak" -v b="$fileBytes" 'BEGIN {
    printf "\nstore peak memory: %.1f MiB, %.2f times the file (SimpleIni: %.1f MiB)\n",
        p / 1024, p * 1024 / b, s / 1024 }'
