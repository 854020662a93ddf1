#!/usr/bin/env bash
# Builds the window and takes pictures of it under a virtual X server (Xvfb): the main window
# in its normal and slim layouts, at its minimum size, with the keyboard's focus on a launch
# button and on a cell, in the slim layout after a restart and with its options shown again,
# the Options dialog, the About box, the preview of the project files and the overwrite
# question with its details open, on a sample project in a temporary folder. The user's own
# settings are never read or written. Prints the folder that holds the PNG files; pass a folder
# to put them there instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc 2>/dev/null || echo 2)" --target tallyport tallyport-screenshots

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
output=${1:-$(mktemp -d -t tallyport-screenshots.XXXXXX)}
mkdir -p "$output"

export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
screen="-screen 0 1600x1000x24 -dpi 96"
xvfb-run -a -s "$screen" build/release/tests/Gui/Qt/tallyport-screenshots "$work/app" "$output"
# The same window on a screen at twice the density, to see that it stays sharp.
mkdir -p "$output/hidpi"
QT_SCALE_FACTOR=2 xvfb-run -a -s "-screen 0 3200x2000x24 -dpi 192" \
    build/release/tests/Gui/Qt/tallyport-screenshots "$work/app-hidpi" "$output/hidpi"
echo "Screenshots in $output"
