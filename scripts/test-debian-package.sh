#!/usr/bin/env bash
# Builds the Debian package from the Release build and checks it as a user would meet it:
# lintian, the desktop entry and AppStream validators, then the package unpacked into a
# temporary root (dpkg -x, so this machine's own installation is never touched), where the
# installed tallyport-cli makes and shows a project, its bash completion offers the commands
# and sibling names, and the installed window opens under Xvfb with its title.
#   scripts/test-debian-package.sh [BUILD_FOLDER]   (default build/release, already built)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh lintian desktop-file-utils appstream x11-utils
build=${1:-build/release}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$build/tallyport_${version}_amd64.deb

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

(cd "$build" && cpack -G DEB) >"$work/cpack" 2>&1 || { cat "$work/cpack"; fail "cpack"; }
echo "Built $package"

# Errors fail; warnings are shown.
lintian_status=0
lintian --fail-on error "$package" >"$work/lintian" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors"

root=$work/root
dpkg -x "$package" "$root"
share=$root/usr/share
desktop-file-validate "$share"/applications/*.desktop || fail "desktop entry"
# The metadata together with the desktop entry it names.
appstreamcli validate-tree --no-net "$root" >/dev/null || fail "AppStream metadata"
for icon in scalable/apps/tallyport.svg {16x16,22x22,24x24,32x32,48x48,64x64,128x128}/apps/tallyport.png \
    256x256/apps/tallyport.png; do
    [ -s "$share/icons/hicolor/$icon" ] || fail "icon $icon missing"
done
for page in tallyport tallyport-cli; do
    zcat "$share/man/man1/$page.1.gz" | grep -q "^\.SH SYNOPSIS" || fail "manual page of $page"
done

# The documents Help opens, where the installed window looks for them.
for document in Manual/Tallyport_Manual.pdf Tallyport_Release.pdf; do
    [ "$(head -c 5 "$share/doc/tallyport/$document")" = "%PDF-" ] || fail "document $document"
done

cli=$root/usr/bin/tallyport-cli
"$cli" --help | grep -q '^usage: tallyport-cli' || fail "installed tallyport-cli --help"
app=$work/app
"$cli" --app-folder "$app" new
"$cli" --app-folder "$app" set PROJECT.Name=PackageTrial
"$cli" --app-folder "$app" show | grep -qx 'Name=PackageTrial' || fail "new/show round trip"
[ -f "$app/Project/PackageTrial.prj" ] || fail "master project file not saved"

# The completion offers exactly the commands of --help and the siblings' names, which the
# installed program states as the last component of each sibling's default folder. It asks the
# program it completes, found on the PATH as an installed one is.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z-]*\).*/\1/p' | sort | xargs)
siblings=$(for number in 1 2 3 4 5 6 7 8 9; do
    basename "$("$cli" --app-folder "$app" program-folder "$number")"
done | sort | xargs)
complete_words() {
    PATH=$root/usr/bin:$PATH bash -c 'source /usr/share/bash-completion/bash_completion
             source "$1"; shift
             COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
             _tallyport_cli "$1"
             printf "%s\n" "${COMPREPLY[@]}" | sort | xargs' \
        _ "$share/bash-completion/completions/tallyport-cli" tallyport-cli "$@"
}
[ "$(complete_words '')" = "$commands" ] || fail "completion of commands: $(complete_words '')"
[ "$(complete_words --yes launch '')" = "$siblings" ] ||
    fail "completion of sibling names: $(complete_words --yes launch '')"
[ "$(complete_words diff '')" = "$(echo --exit-code "$siblings" | xargs -n1 | sort | xargs)" ] ||
    fail "completion of diff: $(complete_words diff '')"

# The installed window, on its own X server, with the settings and projects kept in $work: a
# top-level window of class Tallyport whose title names the program. Not offscreen, whatever
# the caller's QT_QPA_PLATFORM says: the window must reach the X server.
XDG_CONFIG_HOME=$work/config env -u QT_QPA_PLATFORM xvfb-run -a bash -c '
    "$1" --app-folder "$2" 2>/dev/null &
    window=$!
    for attempt in $(seq 100); do
        xwininfo -root -tree | grep -qE "\"[^\"]*Tallyport[^\"]*\": \(\"tallyport\" \"Tallyport\"\)" &&
            found=1 && break
        sleep 0.1
    done
    kill "$window"
    wait "$window" || true
    [ -n "${found:-}" ]' _ "$root/usr/bin/tallyport" "$app" ||
    fail "the installed window did not show its title"
echo "Debian package checked: lintian, desktop entry, AppStream, CLI, completion, window"
