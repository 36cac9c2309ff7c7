#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulator with the demo system on a
# pseudo-terminal and opens VelmarConfig on it as port 1.
#   ./run.sh                      the tool on systems/demo.json
#   ./run.sh --system FILE        the tool on another system description
#   ./run.sh --screenshots DIR    no window: drive the tool offscreen and write a PNG of every window to DIR
source "$(dirname "$0")/scripts/common.sh"
cd "$VELMAR_ROOT"

system=systems/demo.json
screenshots=
while [ $# -gt 0 ]; do
    case $1 in
        --system) system=$2; shift 2 ;;
        --screenshots) screenshots=$2; shift 2 ;;
        -h|--help) sed -n '2,6p' "$0"; exit 0 ;;
        *) echo "run.sh: unknown option $1" >&2; exit 2 ;;
    esac
done

ensure_packages
# A build of its own: the test build's warnings-as-errors must not reach the user's.
build build-run RelWithDebInfo -- velmarconfig velmar-sim velmar-screenshots

if [ -n "$screenshots" ]; then
    build-run/tools/velmar-screenshots build-run/sim/velmar-sim "$system" "$screenshots"
    exit
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run.sh: no display found (DISPLAY is not set); start it from a desktop session," >&2
    echo "        or try it headless with QT_QPA_PLATFORM=offscreen ./run.sh" >&2
    exit 1
fi

simulator_output=$(mktemp)
build-run/sim/velmar-sim --system "$system" >"$simulator_output" &
simulator=$!
trap 'kill $simulator 2>/dev/null; wait $simulator 2>/dev/null; rm -f "$simulator_output"' EXIT

device=
for _ in $(seq 1 50); do
    device=$(head -n 1 "$simulator_output")
    [ -n "$device" ] && break
    kill -0 $simulator 2>/dev/null || { echo "run.sh: the simulator did not start" >&2; exit 1; }
    sleep 0.1
done
[ -n "$device" ] || { echo "run.sh: the simulator printed no device" >&2; exit 1; }
echo "Simulator of $system serves $device; it is port 1 in VelmarConfig."
build-run/src/velmarconfig --port "1=$device"
