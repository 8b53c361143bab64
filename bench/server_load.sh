#!/usr/bin/env bash
# Load run of `korvanel serve`: 200 concurrent clients on the loopback for 10 s, half asking for
# a port page, half for the API's tides, with wrk (Debian package wrk).  Prints requests per
# second, the median and 99th-percentile latency, the errors (any is a failure) and the
# server's resident memory before and after.
#
#   bench/server_load.sh [BUILD_DIR]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
binary=$build/korvanel
clients=200
seconds=10
threads=4

command -v wrk >/dev/null || { echo "server_load: wrk is not installed (apt-get install wrk)" >&2; exit 1; }
[ -x "$binary" ] || { echo "server_load: no $binary; build first" >&2; exit 1; }

work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

XDG_DATA_HOME=$work/home "$binary" serve --listen 127.0.0.1:0 --data data/TIDEDATA > "$work/out" 2> "$work/log" &
server=$!
for _ in $(seq 100); do grep -q '^Listening on ' "$work/out" && break; sleep 0.1; done
base=$(sed -n 's|^Listening on \(http://[^/]*\)/$|\1|p' "$work/out")
[ -n "$base" ] || { echo "server_load: the server did not start:" >&2; cat "$work/log" >&2; exit 1; }

rss() { awk '/^VmRSS/ {print $2 " kB"}' "/proc/$server/status"; }
page=/ports/0376?from=2026-03-07
api="/api/tides?port=0376&from=2026-03-07&days=7"
# Warm: the port's constants read once, the first answers made.
for target in "$page" "$api"; do curl -sf -o /dev/null "$base$target"; done
before=$(rss)

cat > "$work/mix.lua" <<LUA
local targets = {"$page", "$api"}
local n = 0
request = function()
  n = n + 1
  return wrk.format("GET", targets[n % 2 + 1])
end
done = function(summary, latency, requests)
  local e = summary.errors
  io.write(string.format("RESULT requests=%d duration=%.2f p50_ms=%.2f p99_ms=%.2f errors=%d non2xx=%d\n",
    summary.requests, summary.duration / 1e6, latency:percentile(50) / 1000, latency:percentile(99) / 1000,
    e.connect + e.read + e.write + e.timeout, e.status))
end
LUA
timeout $((seconds + 30)) wrk -t$threads -c$clients -d${seconds}s --timeout 10s -s "$work/mix.lua" "$base" > "$work/wrk" 2>&1
after=$(rss)
result=$(grep '^RESULT' "$work/wrk") || { cat "$work/wrk" >&2; exit 1; }

eval "${result#RESULT }"
logged=$(grep -c ' GET ' "$work/log" || true)
printf 'korvanel serve, %d clients for %d s on the loopback (port page and API tides alternately):\n' $clients $seconds
printf '  requests      %d (%.0f per second)\n' "$requests" "$(awk -v n="$requests" -v s="$duration" 'BEGIN {print n / s}')"
printf '  latency       p50 %s ms, p99 %s ms\n' "$p50_ms" "$p99_ms"
printf '  errors        %d socket, %d not 2xx\n' "$errors" "$non2xx"
printf '  server RSS    %s before, %s after\n' "$before" "$after"
printf '  log lines     %d\n' "$logged"
[ "$errors" -eq 0 ] && [ "$non2xx" -eq 0 ]
