#!/usr/bin/env bash
# Builds in release mode and prints the benchmark figures; --json FILE also writes
# them as JSON lines. Figures never fail the run: they are for comparing runs.
source "$(dirname "$0")/scripts/common.sh"
cd "$VELMAR_ROOT"

json=
while [ $# -gt 0 ]; do
    case $1 in
        --json) json=$2; shift 2 ;;
        -h|--help) sed -n '2,4p' "$0"; exit 0 ;;
        *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

ensure_packages
build build-release Release -DVELMAR_TESTS=OFF -- velmar_bench
args=(--sim build-release/sim/velmar-sim --tool build-release/src/velmarconfig --systems systems)
[ -n "$json" ] && args+=(--json "$json")
build-release/bench/velmar_bench "${args[@]}"
