#!/bin/sh
# screenshot-windows.sh [BUILD_DIR]: the passphrase window in the Windows host under Wine on a
# virtual display, after the main road applied a passphrase, written as
# BUILD_DIR/screenshots/rzklgl.png (build-windows by default).
set -e
cd "$(dirname "$0")/.."
dir="${1:-build-windows}"
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac
scripts/build-windows.sh "$dir"
scripts/bootstrap.sh xvfb imagemagick
. scripts/wine-env.sh
. scripts/virtual-display.sh
mkdir -p "$dir/screenshots"
wine "$dir/qvhost.exe" "$dir/module/AddinQVRZKL.dll" --hold 6000 >"$dir/screenshots/rzklgl.txt" &
host=$!
# The picture is taken while the host holds the window, once the road is walked.
for _ in $(seq 1 60); do
    grep -q "^holding" "$dir/screenshots/rzklgl.txt" 2>/dev/null && break
    sleep 0.5
done
sleep 1
# The host says where its frame stands: "... the frame at X Y WIDTH HEIGHT".
set -- $(sed -n 's/^holding.* the frame at //p' "$dir/screenshots/rzklgl.txt")
import -window root -crop "${3}x${4}+${1}+${2}" +repage "$dir/screenshots/rzklgl.png"
wait $host
wineserver -k 2>/dev/null || true
echo "$dir/screenshots/rzklgl.png"
