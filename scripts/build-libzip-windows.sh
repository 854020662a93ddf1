#!/usr/bin/env bash
# Cross-builds libzip, the zip library behind a project's export and import, for 64-bit Windows
# from Debian's own sources (the same version the Linux build uses), as a static library over
# Debian's zlib for mingw-w64. The result lands in a cache folder outside the repository, where
# scripts/configure-windows.sh finds it (and from where it runs this script when it is missing).
# A second run finds it and stops; it takes a minute.
#
#   bash scripts/build-libzip-windows.sh
#
# The sources are Debian's source package at the version pinned below, fetched by apt-get
# source, which checks them against the signed archive index. Only a build that ran to its end
# marks the install folder complete.
#
# TALLYPORT_LIBZIP_MINGW overrides the install folder, TALLYPORT_LIBZIP_WORK the folder for the
# sources and the build tree (removed after a successful build).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

version=1.7.3
package=libzip=1.7.3-1
prefix=${TALLYPORT_LIBZIP_MINGW:-$HOME/.cache/tallyport/libzip-mingw-$version}
work=${TALLYPORT_LIBZIP_WORK:-$HOME/.cache/tallyport/libzip-mingw-work}

if [ -f "$prefix/.complete" ]; then
    echo "libzip $version for Windows is already in $prefix"
    exit 0
fi

bash "$repo/scripts/debian-sources.sh" "$package"
bash "$repo/scripts/install-deps.sh" dpkg-dev g++-mingw-w64-x86-64-posix libz-mingw-w64-dev

# Fetched, checked and unpacked beside, then moved into place whole, so that a fetch cut short
# leaves nothing a later run could take for the sources.
rm -rf "$work"
mkdir -p "$work"
fetch=$(mktemp -d "$work/.fetch-XXXXXX")
(cd "$fetch" && apt-get source -qq "$package" >/dev/null)
mv "$fetch/libzip-$version" "$work/src"
rm -rf "$fetch"

# Deflate and store only, which is what a zip that any file manager opens uses: no bzip2, LZMA
# or encryption, and none of the tools, tests or manual pages.
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
      -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -Wno-dev \
      -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >/dev/null
cmake --build "$work/build" >/dev/null
cmake --install "$work/build" >/dev/null

touch "$prefix/.complete"
rm -rf "$work"
echo "libzip $version for Windows is in $prefix"
