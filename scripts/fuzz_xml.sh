#!/bin/sh
# fuzz_xml.sh NAME BUILD_DIR [SECONDS]: builds the XML library's libFuzzer target
# tests/fuzz/NAME_fuzz.cpp with clang against the libraries of BUILD_DIR and runs it for SECONDS
# (default 10) on the seed corpus in tests/fixtures/NAME_corpus. New inputs go to
# BUILD_DIR/fuzz/NAME/corpus, never into the seeds; a crashing input is left in
# BUILD_DIR/fuzz/NAME.
set -e
cd "$(dirname "$0")/.."
name="$1"
build="$(cd "$2" && pwd)"
seconds="${3:-10}"
out="$build/fuzz/$name"
mkdir -p "$out/corpus"
# The XML sources and the escapes they read with are compiled with coverage and sanitizers;
# what they call beyond that comes from the build's libraries. The module's GBK literals need
# g++, so clang builds only these.
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I. -Ibase -Itests -Iplatform/win32/include -Iplatform/host/include -Iplatform/mfc/include \
    "tests/fuzz/${name}_fuzz.cpp" "tests/xml/${name}_exercise.cpp" xml/xml_*.cpp \
    base/encodings/xml_escape.cpp base/encodings/json_escape.cpp base/strings/trim.cpp \
    -o "$out/${name}_fuzz" -Wl,-rpath,"$build/platform" \
    "$build/xml/libqv_xml.a" "$build/base/libqv_base.a" "$build/platform/libmfc.a" "$build/platform/libwin32.so" -ldl -lz
cd "$out"
"./${name}_fuzz" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 corpus \
    "$OLDPWD/tests/fixtures/${name}_corpus"
