#!/bin/sh
# fuzz.sh NAME [SECONDS] [WORKERS]: runs the libFuzzer target tests/fuzz/NAME_fuzz.cpp for
# SECONDS (default 60) on its seed corpus tests/fixtures/NAME_corpus, in WORKERS processes
# (default 1, at most 4). It is built in build-fuzz (-DQV_FUZZ=ON): the module, the stand-in
# and the simulated host with coverage for libFuzzer, AddressSanitizer and UBSan, all with g++.
# New inputs go to build-fuzz/fuzz/NAME/corpus, never into the seeds; a failing input is left
# in build-fuzz/fuzz/NAME. Further arguments go to libFuzzer.
set -e
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
name="$1"
seconds="${2:-60}"
workers="${3:-1}"
[ $# -gt 3 ] && shift 3 || shift $#
[ "$workers" -le 4 ] || workers=4
build=build-fuzz
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQV_FUZZ=ON -DQV_BENCH=OFF >/dev/null
cmake --build "$build" --target "${name}_fuzz"
out="$build/fuzz/$name"
mkdir -p "$out/corpus"
fork=""
[ "$workers" -gt 1 ] && fork="-fork=$workers -ignore_crashes=0"
# The targets read their fixtures from the source tree.
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
    "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$out/" $fork "$@" "$out/corpus" "tests/fixtures/${name}_corpus"
