#!/usr/bin/env bash
# Cross-builds the part of Qt the window needs for 64-bit Windows from Debian's own sources
# (the same 6.4.2 as the host tools, which a cross build of Qt runs), with the mingw-w64
# toolchain the project already uses. The result lands in a cache folder outside the
# repository, where scripts/test-windows.sh and scripts/package.sh windows find it (and from
# where they run this script when it is missing). A second run finds it and stops.
#
#   bash scripts/build-qt-windows.sh          # about 40 CPU-minutes; see README "Windows"
#   bash scripts/build-qt-windows.sh --prefix # prints where the result is (or goes)
#
# The sources are Debian's source packages at the versions pinned below, fetched by apt-get
# source, which checks them against the signed archive index. Only a build that ran to its end
# marks the install folder complete; an interrupted one is resumed by the next run.
#
# The folder's name carries a digest of the configuration below, so a changed configuration
# builds anew beside the old result instead of being taken for it.
# TALLYPORT_QT_MINGW overrides the install folder, TALLYPORT_QT_WORK the folder for sources
# and build trees (removed after a successful build), TALLYPORT_QT_JOBS the parallel jobs.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

version=6.4.2
base_package=qt6-base=6.4.2+dfsg-10
svg_package=qt6-svg=6.4.2-2
# Only Core, Gui, Widgets, Network (Windows TLS), PrintSupport and Test, with the windows and
# offscreen platform plugins; Qt's own copies of zlib, libpng, PCRE2, HarfBuzz and FreeType.
# Nothing the window or the tests never load: no SQL, D-Bus, XML, OpenGL, image formats but
# PNG and ICO, Markdown or ODF text, touch input over the network, network information, DNS
# lookups or UDP. -O1 throughout instead of Qt's -O2 and -O3: the window draws a form, and a
# test build pays for the compile time, not for the last percent of speed.
features=(-DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_network=ON -DFEATURE_printsupport=ON
          -DFEATURE_testlib=ON -DFEATURE_schannel=ON -DFEATURE_openssl=OFF
          -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
          -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
          -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_sql_sqlite=OFF
          -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
          -DFEATURE_textodfwriter=OFF -DFEATURE_tuiotouch=OFF -DFEATURE_networklistmanager=OFF
          -DFEATURE_dnslookup=OFF -DFEATURE_udpsocket=OFF -DFEATURE_networkdiskcache=OFF
          -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF
          -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
          -DFEATURE_androiddeployqt=OFF -DFEATURE_qmake=OFF
          -DQT_USE_DEFAULT_CMAKE_OPTIMIZATION_FLAGS=ON
          "-DCMAKE_C_FLAGS_RELEASE=-O1 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG")
config=$(printf '%s\n' "$version" "${features[@]}" | sha256sum | cut -c1-8)
prefix=${TALLYPORT_QT_MINGW:-$HOME/.cache/tallyport/qt6-mingw-$version-$config}
work=${TALLYPORT_QT_WORK:-$HOME/.cache/tallyport/qt6-mingw-work-$config}
jobs=${TALLYPORT_QT_JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ "${1:-}" = --prefix ]; then
    echo "$prefix"
    exit 0
fi

if [ -f "$prefix/.complete" ]; then
    echo "Qt $version for Windows is already in $prefix"
    exit 0
fi

# The host tools (moc, rcc, uic, syncqt) and the CMake packages that describe them.
bash "$repo/scripts/install-deps.sh" qt6-base-dev-tools dpkg-dev perl g++-mingw-w64-x86-64-posix \
    libwine-dev
bash "$repo/scripts/debian-sources.sh" "$base_package"
bash "$repo/scripts/debian-sources.sh" "$svg_package"
# A cross build of Qt runs the host's moc, rcc and uic, which must be the same version.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
if [ "${host_version%%+*}" != "$version" ]; then
    echo "The host's Qt tools are $host_version, not $version: Qt for Windows cannot be built" >&2
    exit 1
fi

mkdir -p "$work"
# Prints the folder of a Debian source package (NAME=VERSION), fetched, checked and unpacked
# (with Debian's patches) on first use. It is unpacked beside and moved into place whole, so a
# fetch cut short leaves nothing that a later run could take for the sources.
source_folder() {
    local name=${1%%=*} upstream=${1#*=}
    upstream=${upstream%-*}
    upstream=${upstream%+dfsg}
    local folder=$work/$name-$upstream
    if [ ! -d "$folder" ]; then
        local fetch
        fetch=$(mktemp -d "$work/.fetch-XXXXXX")
        if ! (cd "$fetch" && apt-get source -qq "$1" >/dev/null); then
            rm -rf "$fetch"
            return 1
        fi
        mv "$fetch/$name-$upstream"* "$folder"
        rm -rf "$fetch"
    fi
    echo "$folder"
}
base_src=$(source_folder "$base_package")
# Debian's sources leave out the Wintab headers (pen tablets) that the windows platform
# includes. Wine's own copies serve, given the two macros they take from Wine's headers and
# the calling convention Qt names API.
wintab=$base_src/src/3rdparty/wintab
mkdir -p "$wintab"
cp /usr/include/wine/wine/windows/wintab.h "$wintab/wine-wintab.h"
cp /usr/include/wine/wine/windows/pktdef.h "$wintab/"
cat >"$wintab/wintab.h" <<'EOF_WINTAB'
#include <windows.h>
#define WINELIB_NAME_AW(name) name##W
#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#define API WINAPI
#include "wine-wintab.h"
EOF_WINTAB
# Without Direct2D, Qt 6.4.2 builds no DirectWrite font engine or database, yet its Windows
# print engine and platform still use them: leave those uses out, as they can never happen.
sed -i 's/^#if QT_CONFIG(directwrite)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
    "$base_src/src/printsupport/platform/windows/qprintengine_win.cpp"
sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$base_src/src/plugins/platforms/windows/qwindowsintegration.cpp"
# Likewise its windows platform asks the dynamic OpenGL loader, which needs OpenGL, about it.
sed -i 's/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
    "$base_src/src/plugins/platforms/windows/qwindowswindow.cpp"

# Qt's installed qt-cmake chain-loads the toolchain Qt was built with, so a copy of it stays
# with Qt rather than pointing into one checkout.
mkdir -p "$prefix"
cp "$repo/cmake/mingw-w64-x86_64.cmake" "$prefix/mingw-w64-x86_64.cmake"
host_cmake=$(dirname "$(dirname "$(find /usr/lib -path '*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake' | head -1)")")
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$host_cmake"
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF)

cmake -S "$base_src" -B "$work/build-base" "${common[@]}" \
      -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" "${features[@]}"
cmake --build "$work/build-base" -j "$jobs"
cmake --install "$work/build-base" >/dev/null

# Qt Svg only draws the logo: without its sources the window is built, without the logo.
if svg_src=$(source_folder "$svg_package"); then
    "$prefix/bin/qt-cmake" -S "$svg_src" -B "$work/build-svg" "${common[@]}"
    cmake --build "$work/build-svg" -j "$jobs"
    cmake --install "$work/build-svg" >/dev/null
else
    echo "Could not get the sources of qt6-svg: this Qt has no Qt Svg, the window no logo" >&2
fi

# The DLLs of the compiler's runtime that Qt's DLLs load, kept with Qt's own.
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$prefix/bin/"
done

touch "$prefix/.complete"
rm -rf "$work"
echo "Qt $version for Windows is in $prefix"
