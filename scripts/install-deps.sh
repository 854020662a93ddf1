#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tallyport need, and only those that
# are missing. Quiet when everything is there.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-svg-dev xvfb xauth
          # The zip archives of a project's export and import.
          libzip-dev
          # The icons and manual pages of the installation, and the Debian package.
          librsvg2-bin help2man dpkg-dev file
          # The manual and the release notes (PDF).
          groff
          # What the tests use beside the program: the bash completion the command line's test
          # completes through, and chattr for an immutable file.
          bash-completion e2fsprogs
          "$@")

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
