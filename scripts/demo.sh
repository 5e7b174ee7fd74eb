#!/bin/sh
# Runs the module's main road in the simulated host on the default scenario.
set -e
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
scripts/build.sh build >/dev/null
exec build/hostsim/hostsim hostsim/scenarios/default.json
