#!/bin/sh
# Sets the program's engine against @neaps/tide-predictor on every bundled port, March and
# September 2026, after build_world.sh (whose station export it reads):
#   tools/dataset/compare_world.sh [BUILD]
# Writes neaps_comparison.txt (summary, worst ports and their causes) and neaps_comparison.csv
# (every port's figures) beside this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
work="$here/build-world"
[ -f "$work/world_stations.json" ] || { echo "compare_world: run build_world.sh first" >&2; exit 1; }
cmake --build "$build" --target compare_with_neaps
node "$here/neaps_world.mjs" "$work/world_stations.json" "$work/neaps_world.json"
"$build/tools/dataset/compare_with_neaps" "$work/neaps_world.json" "$here/neaps_comparison.csv" > "$here/neaps_comparison.txt"
head -n 4 "$here/neaps_comparison.txt"
