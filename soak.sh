#!/usr/bin/env bash
# Runs the tool against the simulator with the keep-alive on and module answers
# arriving, for SECONDS (default 600), and prints its memory at the start, along the
# way and at the end.   ./soak.sh [SECONDS] [SYSTEM_FILE]
source "$(dirname "$0")/scripts/common.sh"
cd "$VELMAR_ROOT"
seconds=${1:-600}
system=${2:-systems/demo.json}
ensure_packages
build build-release Release -DVELMAR_TESTS=OFF -- velmar-soak velmar-sim
build-release/tools/velmar-soak build-release/sim/velmar-sim "$system" "$seconds"
