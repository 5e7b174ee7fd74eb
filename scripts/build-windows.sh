#!/bin/sh
# build-windows.sh [BUILD_DIR]: the module AddinQVRZKL.dll, the libraries' tests and the module's
# Windows tests for 32-bit Windows, cross-built with Debian's mingw-w64 compiler (build-windows
# by default).
set -e
cd "$(dirname "$0")/.."
dir="${1:-build-windows}"
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac
scripts/bootstrap.sh
scripts/bootstrap.sh g++-mingw-w64-i686 googletest libz-mingw-w64-dev
launcher=""
command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
# The code page and resource generators run on the build machine, built in a folder of its own.
tools="$dir/build-machine"
[ -f "$tools/build.ninja" ] ||
    cmake -S . -B "$tools" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=OFF $launcher >/dev/null
cmake --build "$tools" --target cp936gen rcgen
grep -q "^QV_HOST_RCGEN:" "$dir/CMakeCache.txt" 2>/dev/null ||
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DQV_GOOGLETEST_SOURCE=/usr/src/googletest \
        -DQV_HOST_CP936GEN="$tools/tools/cp936gen" -DQV_HOST_RCGEN="$tools/tools/rcgen" $launcher >/dev/null
cmake --build "$dir"
