#!/bin/sh
# fuzz_windows.sh BUILD_DIR [SECONDS]: builds the feature windows' libFuzzer target
# tests/fuzz/window_answers_fuzz.cpp with clang against the simulated host of BUILD_DIR (a build
# without sanitizers) and runs it for SECONDS (default 60) on the corpus in
# tests/fixtures/window_answers_corpus. The module is the build's own, loaded as the host loads
# it, so only the driver is instrumented. New inputs go to BUILD_DIR/fuzz/window_answers/corpus;
# a failing input is left in BUILD_DIR/fuzz/window_answers.
set -e
cd "$(dirname "$0")/.."
build="$(cd "$1" && pwd)"
seconds="${2:-60}"
out="$build/fuzz/window_answers"
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. -Itests -I"$build/include/hostsim_lib" -Iplatform/win32/include -Iplatform/host/include \
    -DQV_MODULE_PATH="\"$build/module/AddinQVRZKL.so\"" \
    tests/fuzz/window_answers_fuzz.cpp tests/e2e/window_answers_exercise.cpp \
    -o "$out/window_answers_fuzz" -Wl,-rpath,"$build/platform" \
    "$build/hostsim/libhostsim_lib.a" "$build/platform/libwin32.so" -lpugixml -ldl -lz
cd "$out"
./window_answers_fuzz -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 corpus \
    "$OLDPWD/tests/fixtures/window_answers_corpus"
