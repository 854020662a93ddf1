#!/usr/bin/env bash
# Builds the Windows setup from the cross build and tries it under Wine as a fleet roll-out
# would: a silent install, the files, registry values and Start-menu shortcut it leaves, the
# installed tallyport-cli.exe at work, then a silent uninstall that takes all of them away but
# keeps the settings and projects the program wrote into its folder.
#   scripts/test-windows-setup.sh [BUILD_FOLDER]   (default build/windows, already configured)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh nsis
build=${1:-build/windows}
export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine-prefix}
export WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
# Wine would otherwise copy the shortcut into this machine's own menus.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

cmake --build "$build" --target setup >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/TallyportSetup-$version.exe
echo "Built $setup"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
drive_c=$WINEPREFIX/drive_c
folder=$drive_c/QARN/Tallyport
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/QARN"
product_key='HKLM\Software\QARN\Tallyport'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallyport'
registry_value() { # KEY NAME: the value's data, or nothing
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}

# What an earlier, interrupted run may have left.
wine reg delete "$product_key" /f >/dev/null 2>&1 || true
wine reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
rm -rf "$folder" "$menu"

[ "$(strings -el "$setup" | grep -A1 -x ProductVersion | tail -1)" = "$version" ] ||
    fail "the setup's version information does not say $version"

wine "$setup" /S
wineserver -w
# The setup carries the window, its Qt run time and the documents Help opens, and the shortcut
# starts it.
installed=(tallyport.exe tallyport-cli.exe Uninstall.exe Qt6Core.dll Qt6Widgets.dll
           platforms/qwindows.dll libstdc++-6.dll Manual/Tallyport_Manual.pdf Tallyport_Release.pdf)
shortcut="Tallyport.lnk"
for file in "${installed[@]}"; do
    [ -f "$folder/$file" ] || fail "$file not installed"
done
[ -f "$menu/$shortcut" ] || fail "no Start-menu shortcut $shortcut"
[ "$(registry_value "$product_key" InstalledPath)" = 'C:\QARN\Tallyport' ] ||
    fail "InstalledPath is '$(registry_value "$product_key" InstalledPath)'"
for expected in "DisplayName=Tallyport" "DisplayVersion=$version" "Publisher=QARN" \
    'UninstallString="C:\QARN\Tallyport\Uninstall.exe"'; do
    name=${expected%%=*}
    [ "$(registry_value "$uninstall_key" "$name")" = "${expected#*=}" ] ||
        fail "$name is '$(registry_value "$uninstall_key" "$name")'"
done

cli='C:\QARN\Tallyport\tallyport-cli.exe'
wine "$cli" --help | tr -d '\r' | grep -q '^usage: tallyport-cli' ||
    fail "the installed tallyport-cli.exe --help"
wine "$cli" --app-folder 'C:\QARN\Tallyport' new
[ -f "$folder/Tallyport.ini" ] || fail "the installed tallyport-cli.exe wrote no settings"

wine 'C:\QARN\Tallyport\Uninstall.exe' /S
# The uninstaller runs on from a copy of itself: wait for it.
wineserver -w
for file in tallyport-cli.exe Uninstall.exe; do
    [ ! -e "$folder/$file" ] || fail "$file left behind"
done
[ -f "$folder/Tallyport.ini" ] && [ -d "$folder/Project" ] ||
    fail "the uninstaller removed the settings or the master projects"
[ ! -e "$menu" ] || fail "Start-menu shortcut left behind"
! wine reg query "$product_key" >/dev/null 2>&1 || fail "$product_key left behind"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "$uninstall_key left behind"
rm -rf "$folder"
echo "Windows setup checked: silent install, registry, shortcut, tallyport-cli.exe, uninstall"
