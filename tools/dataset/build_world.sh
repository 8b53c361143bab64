#!/bin/sh
# Builds every bundled data directory from @neaps/tide-database:
#   tools/dataset/build_world.sh [BUILD]     (BUILD: a configured CMake build folder, default build)
# Needs Node and npm (the database is installed into tools/dataset/node_modules) and Debian's
# iso-codes.  Writes data/<DIRECTORY>/ for every directory, the world index data/PORTS.TXT, and
# beside this script build_report.txt, port_numbers.csv and retired_numbers.csv.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
work="$here/build-world"

[ -d "$here/node_modules/@neaps/tide-database" ] || (cd "$here" && npm install --no-audit --no-fund)
cmake --build "$build" --target build_dataset
rm -rf "$work"
node "$here/export_stations.mjs" "$work"

# Every directory rebuilt from scratch, so none keeps a port it no longer has.
for json in "$work"/*.json; do
  dir=$(basename "$json" .json)
  [ "$dir" = world_stations ] && continue
  rm -rf "$root/data/$dir"
  "$build/tools/dataset/build_dataset" --json "$json" --out "$root/data/$dir" > "$work/$dir.log"
  tail -n 1 "$work/$dir.log"
done
for old in "$root"/data/*/PD.DAT; do
  dir=$(basename "$(dirname "$old")")
  [ -f "$work/$dir.json" ] || { echo "removing data/$dir: no longer built"; rm -rf "$root/data/$dir"; }
done
"$here/write_world_index.sh" "$root/data"

# The constituents the program's table lacks, dropped by build_dataset: into the report.
{
  echo
  echo "Constituents dropped (not in the program's table): name, ports, largest amplitude."
  echo "SA_KV, S1_KV and OQ2_KV are Kartverket's own; the peer predictor leaves them out as well."
  cat "$work"/*.log | awk '$1 == "dropped" { n[$2]++; if ($3 > m[$2]) m[$2] = $3 }
    END { for (k in n) printf "  %-10s %5d  %7.1f mm\n", k, n[k], m[k] }' | sort
} >> "$here/build_report.txt"
