#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a normal build and
# in a build with AddressSanitizer and UndefinedBehaviorSanitizer. No display needed.
source "$(dirname "$0")/scripts/common.sh"
cd "$VELMAR_ROOT"

ensure_packages

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1

echo "== Build (warnings as errors)"
build build RelWithDebInfo -DCMAKE_CXX_FLAGS=-Werror
echo "== Tests"
(cd build && ctest --output-on-failure -j "$(nproc)")

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer"
build build-asan Debug -DVELMAR_SANITIZE=ON
echo "== Tests under the sanitizers"
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
