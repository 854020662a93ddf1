#!/usr/bin/env bash
# Wall time of `tallyport-cli status` over sibling files full of sections that the writers
# remove: a Corrie file of 10,000 and of 40,000 empty sections (the second should cost at most
# about four times the first), then a Quayline file claiming NumLines=2000000000 with 30,000
# LINE_ sections.
#   bench/status-sections.sh [path of tallyport-cli]
set -euo pipefail

cli=${1:-build/release/tallyport-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app=$work/app
"$cli" --app-folder "$app" set PROJECT.Name=Big "PROJECT.Folder=$work/survey" >/dev/null
"$cli" --app-folder "$app" set HARROW.Use=0 TILLARD.Use=0 MERIDALE.Use=0 THORNET.Use=0 \
    WENDLE.Use=0 >/dev/null
for sibling in Quayline Corrie; do
    "$cli" --app-folder "$app" program-folder "$sibling" "$work/$sibling" >/dev/null
    mkdir -p "$work/$sibling/Project"
done

# Prints the wall time of one status in milliseconds.
status_ms() {
    local start end
    start=$(date +%s%N)
    "$cli" --app-folder "$app" status >/dev/null
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

for sections in 10000 40000; do
    awk -v n="$sections" 'BEGIN { for (i = 0; i < n; i++) printf "[S%d]\n\n", i }' \
        >"$work/Corrie/Project/Big.prj"
    echo "Corrie, $sections empty sections: $(status_ms) ms"
done
awk 'BEGIN {
    printf "[PROJECT_DETAILS]\nNumLines=2000000000\n\n"
    for (i = 0; i < 30000; i++) printf "[LINE_%d]\nSeq=%d\n\n", i, i
}' >"$work/Quayline/Project/Big.qlproj"
echo "Quayline, NumLines=2000000000 and 30,000 LINE_ sections (beside the Corrie file):" \
    "$(status_ms) ms"
