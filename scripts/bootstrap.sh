#!/bin/sh
# bootstrap.sh [PACKAGES...]: installs the Debian packages the build needs, or those named (as
# root), or names the missing ones.
set -e
PACKAGES="$*"
[ -n "$PACKAGES" ] || PACKAGES="cmake ninja-build g++ pkg-config zlib1g-dev libicu-dev libgtest-dev libgmock-dev \
libbenchmark-dev libpugixml-dev nlohmann-json3-dev libssl-dev openssl clang libclang-rt-14-dev"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    echo "installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null
    apt-get install -y -qq $missing >/dev/null
else
    echo "missing Debian packages:$missing" >&2
    echo "install them with: sudo apt-get install$missing" >&2
    exit 1
fi
