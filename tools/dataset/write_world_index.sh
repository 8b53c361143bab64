#!/bin/sh
# Writes the world index DATA/PORTS.TXT: every data directory's PORTS.TXT, one after another,
# each line with the directory's name added as a last column.
#   write_world_index.sh [DATA]      (DATA defaults to the repository's data folder)
set -eu
data=${1:-$(dirname "$0")/../../data}
out="$data/PORTS.TXT"
tmp="$out.tmp"
header="number,name,country,latitude,longitude,zone,datum,timezone,source,station,licence"
printf '%s,directory\r\n' "$header" > "$tmp"
for ports in "$data"/*/PORTS.TXT; do
  dir=$(basename "$(dirname "$ports")")
  first=$(head -n 1 "$ports" | tr -d '\r')
  if [ "$first" != "$header" ]; then
    echo "write_world_index: $ports does not start with the PORTS.TXT header" >&2
    rm -f "$tmp"
    exit 1
  fi
  tail -n +2 "$ports" | tr -d '\r' | awk -v dir="$dir" 'NF { printf "%s,%s\r\n", $0, dir }' >> "$tmp"
done
mv "$tmp" "$out"
