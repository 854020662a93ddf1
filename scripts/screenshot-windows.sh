#!/usr/bin/env bash
# Starts the Windows build of the window under Wine on a virtual X server (Xvfb), checks that
# it shows its title and saves a picture of the screen, moves it, closes it and starts it
# again (the second start must restore the placement the first one saved), then takes the
# pictures of the main window, Options and About that scripts/screenshot.sh takes on Linux.
# Everything runs on a temporary application folder. Needs the build that
# scripts/test-windows.sh makes with Qt.
#
#   bash scripts/screenshot-windows.sh [BUILD [OUTPUT]]     # default build/windows, BUILD/screenshots
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/windows}
output=$(realpath -m "${2:-$build/screenshots}")
if [ -z "${TALLYPORT_ON_XVFB:-}" ]; then
    TALLYPORT_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" bash "$0" "$build" "$output"
fi

qt=${TALLYPORT_QT_MINGW:-$(bash scripts/build-qt-windows.sh --prefix)}
export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine-prefix} WINEARCH=win64 WINEDEBUG=-all
export LC_ALL=C.UTF-8 WINEPATH="Z:$qt/bin"
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$output"

# Prints the title of the first visible window whose title holds "Tallyport", waiting for it.
wait_for_window() {
    local window
    for _ in $(seq 120); do
        window=$(xdotool search --onlyvisible --name Tallyport 2>/dev/null | head -1 || true)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        sleep 0.5
    done
    return 1
}

# Starts tallyport.exe, checks its title, saves the screen as NAME.png and notes the window's
# place as "X Y WIDTH HEIGHT" in `placed`; given a place, moves and sizes the window there as
# the user would; then closes it.
placed=
start_window() {
    local name=$1 place=${2:-} window title X Y WIDTH HEIGHT
    wine "$build/tallyport.exe" --app-folder "Z:$work/app" &
    local program=$!
    if ! window=$(wait_for_window); then
        echo "The window did not appear"
        kill "$program" 2>/dev/null || true
        return 1
    fi
    # The full caption comes once the window has read its settings and project.
    for _ in $(seq 10); do
        title=$(xdotool getwindowname "$window")
        [[ $title == *" - Tallyport - "* ]] && break
        sleep 0.5
    done
    echo "Window title: $title"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    placed="$X $Y $WIDTH $HEIGHT"
    echo "Window place: $placed"
    local pictured=1
    if xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$output/$name.png"; then
        echo "saved $output/$name.png"
    else
        echo "The picture of the screen could not be taken: $output/$name.png"
        pictured=0
    fi
    if [ -n "$place" ]; then
        read -r X Y WIDTH HEIGHT <<<"$place"
        xdotool windowmove "$window" "$X" "$Y" windowsize "$window" "$WIDTH" "$HEIGHT"
        sleep 1
    fi
    # Closed as the user closes it (WM_CLOSE), so that it saves its placement.
    wine taskkill /im tallyport.exe >/dev/null
    wait "$program"
    [[ $title == *Tallyport* ]] && ((pictured))
}

# Without a window manager Wine draws the windows' frames and title bars itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
# Windows-like fonts: a new prefix lacks Wine's own Tahoma, the font of Windows dialogs (else a
# serif stands in), and Times New Roman, which the launch buttons name, is drawn by its metric
# twin Liberation Serif.
cp -n /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' \
    /f >/dev/null
status=0
# The second start must bring the window back where the first one was left.
moved="100 80 1100 760"
start_window window-first-start "$moved" || status=1
start_window window-second-start || status=1
if [ "$placed" != "$moved" ]; then
    echo "The second start placed the window at $placed, not where it was left: $moved"
    status=1
fi
wine "$build/tests/Gui/Qt/tallyport-screenshots.exe" "Z:$work/pictures" "Z:$output" || status=1
wineserver -w
exit "$status"
