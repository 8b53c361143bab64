#!/usr/bin/env bash
# Builds the program and starts it in a window.  Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANEL_TESTS=OFF -DKORVANEL_BENCH=OFF >/dev/null
cmake --build build --target korvanel -j"$(nproc)"
exec build/korvanel "$@"
