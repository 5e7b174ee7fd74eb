#!/bin/sh
# fuzz_xml_reader.sh BUILD_DIR [SECONDS]: builds the XML reader's libFuzzer target with clang
# against the libraries of BUILD_DIR and runs it for SECONDS (default 10) on the seed corpus
# in tests/fixtures/xml_reader_corpus. New inputs go to BUILD_DIR/fuzz/corpus, never into the
# seeds; a crashing input is left in BUILD_DIR/fuzz.
set -e
cd "$(dirname "$0")/.."
build="$(cd "$1" && pwd)"
seconds="${2:-10}"
out="$build/fuzz"
mkdir -p "$out/corpus"
# The reader's sources are compiled with coverage and sanitizers; what they call comes from the
# build's libraries. The module's GBK literals need g++, so clang builds only these.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. -Ibase -Itests -Iplatform/win32/include -Iplatform/host/include -Iplatform/mfc/include \
    tests/fuzz/xml_reader_fuzz.cpp tests/xml/xml_reader_exercise.cpp xml/xml_*.cpp \
    base/encodings/xml_escape.cpp \
    -o "$out/xml_reader_fuzz" -Wl,-rpath,"$build/platform" \
    "$build/module/libqvrzkl.a" "$build/platform/libmfc.a" "$build/platform/libwin32.so" -ldl -lz
cd "$out"
./xml_reader_fuzz -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 corpus \
    "$OLDPWD/tests/fixtures/xml_reader_corpus"
