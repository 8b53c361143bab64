#!/usr/bin/env bash
# Times `korvanel tides` (a year of high and low waters) and `korvanel heights` (a year of
# 10-minute heights) for one station, whole processes of the program, against the npm tide
# predictor in process and warm (bench/neaps) and XTide's `tide` when it is installed, and
# prints the ratios; then a century of high and low waters.  Target: the two commands together
# at least 10 times faster than each peer, and the century well under a second.
#   bench/commands_bench.sh [BUILD_DIR] [PORT] [STATION] [YEAR]
# PORT is the program's port, STATION the same station's id in the npm tide database.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
port=${2:-0376}        # San Francisco (Golden Gate)
station=${3:-9414290}  # the same station in the npm database
year=${4:-2026}
runs=20
korvanel="$build/korvanel"
[ -x "$korvanel" ] || { echo "no program at $korvanel: build first (cmake --build $build)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"

# The fastest of $runs runs of the command, in milliseconds (after one run that seeds drive C:):
# the machine is shared, and the best run is the one least disturbed.
best_ms() {
  "$@" > /dev/null
  local start end took best=""
  for ((i = 0; i < runs; i++)); do
    start=$EPOCHREALTIME  # bash's own clock: no process started to read it
    "$@" > /dev/null
    end=$EPOCHREALTIME
    took=$(((${end/./} - ${start/./})))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.2f", us / 1e3 }'
}

ratio() { awk -v peer="$1" -v ours="$2" 'BEGIN { printf "%.1fx", peer / ours }'; }

from="$year-01-01"
tides=$(best_ms "$korvanel" tides --port "$port" --from "$from" --days 365)
heights=$(best_ms "$korvanel" heights --port "$port" --from "$from" --days 365 --step 10)
ours=$(awk -v a="$tides" -v b="$heights" 'BEGIN { printf "%.2f", a + b }')
runs=5
century=$(best_ms "$korvanel" tides --port "$port" --from "$from" --days 36524)
events=$("$korvanel" tides --port "$port" --from "$from" --days 365 --format csv | tail -n +2 | wc -l)

echo "port $port, $year: korvanel (whole processes, precise method, text; best of 20 runs, the century of 5)"
printf '  tides, a year (%s events):        %8s ms\n' "$events" "$tides"
printf '  heights, a year every 10 minutes:   %8s ms\n' "$heights"
printf '  both:                               %8s ms\n' "$ours"
printf '  tides, a century:                   %8s ms   (target well under 1000 ms)\n' "$century"

status=0
# The npm tide predictor, in process and warm.
if command -v node > /dev/null && command -v npm > /dev/null; then
  if [ ! -d "$here/neaps/node_modules" ]; then
    (cd "$here/neaps" && npm install --no-audit --no-fund --silent) || echo "npm install in bench/neaps failed" >&2
  fi
  if [ -d "$here/neaps/node_modules" ]; then
    read -r ntides nheights ncount _ < <(cd "$here/neaps" && node year_bench.mjs "$station" "$year")
    nboth=$(awk -v a="$ntides" -v b="$nheights" 'BEGIN { printf "%.2f", a + b }')
    echo "npm tide predictor (in process, warm, best of 10 runs; $ncount extremes)"
    printf '  tides %s ms, heights %s ms, both %s ms: korvanel is %s faster (tides %s, heights %s)\n' \
      "$ntides" "$nheights" "$nboth" "$(ratio "$nboth" "$ours")" "$(ratio "$ntides" "$tides")" \
      "$(ratio "$nheights" "$heights")"
    awk -v p="$nboth" -v o="$ours" 'BEGIN { exit !(p / o >= 10) }' || status=1
  fi
else
  echo "node and npm are not installed: the npm tide predictor is skipped"
fi

# XTide, whole processes like ours.
if command -v tide > /dev/null; then
  location=${XTIDE_LOCATION:-San Francisco, San Francisco Bay, California}
  b="$year-01-01 00:00" e="$((year + 1))-01-01 00:00"
  xtides=$(best_ms tide -l "$location" -b "$b" -e "$e" -m p)
  xheights=$(best_ms tide -l "$location" -b "$b" -e "$e" -m m -s 00:10)
  xboth=$(awk -v a="$xtides" -v b="$xheights" 'BEGIN { printf "%.2f", a + b }')
  echo "XTide tide ($location)"
  printf '  tides %s ms, heights %s ms, both %s ms: korvanel is %s faster\n' "$xtides" "$xheights" "$xboth" \
    "$(ratio "$xboth" "$ours")"
  awk -v p="$xboth" -v o="$ours" 'BEGIN { exit !(p / o >= 10) }' || status=1
else
  echo "XTide's tide is not installed: skipped"
fi

awk -v c="$century" 'BEGIN { exit !(c < 1000) }' || status=1
[ $status -eq 0 ] || echo "short of a target" >&2
exit $status
