#!/usr/bin/env bash
# Makes a Debian source package fetchable with apt-get source: deb-src entries for the same
# suites as the packages (the deb822 file gets the deb-src type beside deb; a one-line list gets
# matching deb-src lines), and a package index that knows the source at the wanted version.
#
#   bash scripts/debian-sources.sh NAME=VERSION
set -euo pipefail
wanted=$1

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

added=false
if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        $sudo sed -i -E 's/^Types: deb$/Types: deb deb-src/' /etc/apt/sources.list.d/debian.sources
    elif [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
            $sudo tee /etc/apt/sources.list.d/tallyport-src.list >/dev/null
    fi
    added=true
fi
if $added || ! apt-cache showsrc "${wanted%%=*}" 2>/dev/null | grep -qx "Version: ${wanted#*=}"; then
    $sudo apt-get update -qq
fi
