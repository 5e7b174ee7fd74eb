#!/bin/sh
# fuzz.sh [SECONDS]: builds the libFuzzer programs of fuzz/ with clang into build-fuzz and runs
# each for SECONDS (default 20) from its seeds; a crash, a leak or an access outside a buffer
# fails the run.
set -e
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
dir=build-fuzz
[ -f "$dir/build.ninja" ] || CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON -DQV_BENCH=OFF >/dev/null
cmake "$dir" -DQV_FUZZ_SECONDS="${1:-20}" >/dev/null
# The generators that run during the build are instrumented too; their leaks do not matter.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir" --target fuzz_targets
ctest --test-dir "$dir" -L fuzz --output-on-failure
