#!/bin/sh
# test-windows.sh [BUILD_DIR]: builds the Windows configuration and runs its tests under Wine on
# a virtual display, installing Wine with its 32-bit loader and Xvfb when missing (as root).
set -e
cd "$(dirname "$0")/.."
dir="${1:-build-windows}"
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac
scripts/build-windows.sh "$dir"
if ! dpkg --print-foreign-architectures | grep -qx i386 && [ "$(id -u)" = 0 ]; then
    dpkg --add-architecture i386
fi
# Under CI an untested Windows build is a failure; on a developer's machine only a warning.
if ! scripts/bootstrap.sh wine wine32:i386 || ! command -v wine >/dev/null; then
    echo "Wine with its 32-bit loader cannot be installed here: the Windows tests were built, not run" >&2
    if [ "$CI" = true ]; then exit 1; fi
    exit 0
fi
. scripts/wine-env.sh
status=0
# The tests without windows run with no display: a box that an assertion shows fails at once
# there, where on a display it would wait for a click.
DISPLAY= ctest --test-dir "$dir" --output-on-failure --no-tests=error -E '^windows_host$' ||
    status=$?
# The Windows host's windows go to a virtual display of their own.
scripts/bootstrap.sh xvfb
. scripts/virtual-display.sh
ctest --test-dir "$dir" --output-on-failure --no-tests=error -R '^windows_host$' || status=$?
wineserver -k 2>/dev/null || true
exit $status
