#!/bin/sh
# Builds everything and runs every test.
set -e
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
