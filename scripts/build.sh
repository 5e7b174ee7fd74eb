#!/bin/sh
# build.sh BUILD_DIR [cmake options...]: configures once, then builds everything.
set -e
cd "$(dirname "$0")/.."
dir="$1"; shift
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir"
