#!/usr/bin/env bash
# Times the pictures of a year at one port: the tide plot as SVG and the printed table as a
# twelve-page PDF, each the best of five whole runs of the program.  Target: under 0.5 s each.
#   bench/pictures_bench.sh [BUILD_DIR] [PORT] [METHOD]
set -euo pipefail

build=${1:-build}
port=${2:-0307}
method=${3:-precise}
korvanel="$build/korvanel"
[ -x "$korvanel" ] || { echo "no program at $korvanel: build first (cmake --build $build)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/home"
target=0.5

# Best of five runs of the command given, its standard output to the file first named, in seconds.
best_of_five() {
  local output=$1 best="" start end took
  shift
  for _ in 1 2 3 4 5; do
    start=$(date +%s.%N)
    "$@" > "$output"
    end=$(date +%s.%N)
    took=$(awk -v a="$end" -v b="$start" 'BEGIN { print a - b }')
    if [ -z "$best" ] || awk -v t="$took" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$took; fi
  done
  printf '%.3f' "$best"
}

svg=$(best_of_five /dev/null "$korvanel" graph --port "$port" --from 2026-01-01 --days 365 --method "$method" \
      --out "$work/year.svg")
pdf=$(best_of_five "$work/year.pdf" "$korvanel" tides --port "$port" --from 2026-01-01 --days 365 --method "$method" \
      --format pdf)

pages=$(pdfinfo "$work/year.pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
printf 'port %s, 2026, method %s, best of five runs\n' "$port" "$method"
printf '  year plot, SVG (%d bytes):          %s s   (target < %s s)\n' "$(stat -c %s "$work/year.svg")" "$svg" "$target"
printf '  year table, PDF (%s pages, %d bytes): %s s   (target < %s s)\n' "${pages:-?}" "$(stat -c %s "$work/year.pdf")" "$pdf" "$target"

status=0
for t in "$svg" "$pdf"; do
  awk -v t="$t" -v limit="$target" 'BEGIN { exit !(t < limit) }' || status=1
done
[ $status -eq 0 ] || echo "slower than the target" >&2
exit $status
