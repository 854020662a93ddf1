#!/bin/sh
# Makes the gzipped manual page of a program from its --help text with help2man.
#   manual-page.sh PROGRAM VERSION INCLUDE OUTPUT
# help2man takes the synopsis from a line beginning "Usage:", so a lower-case "usage:" is
# capitalised on the way; the program runs by its bare name, so that the page names it and not
# the build folder it was found in.
set -eu
program=$1 version=$2 include=$3 output=$4

bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
name=$(basename "$program")
cat >"$bin/$name" <<SCRIPT
#!/bin/sh
"$program" "\$@" | sed '1s/^usage:/Usage:/'
SCRIPT
chmod +x "$bin/$name"

PATH="$bin:$PATH" QT_QPA_PLATFORM=offscreen help2man --no-info --version-string="$version" \
    --include="$include" --output="${output%.gz}" "$name"
gzip -9nf "${output%.gz}"
