#!/usr/bin/env bash
# Installs what is missing, checks the sources' layout, builds, and runs every test
# twice: in a normal build and in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer; makes and checks the Debian package from the normal
# build. No display needed.
source "$(dirname "$0")/scripts/common.sh"
cd "$VELMAR_ROOT"

ensure_packages locales clang-format
# A decimal-comma locale, so the number boxes are tested where "12,5" is a number.
locale -a 2>/dev/null | grep -qi '^nl_NL.utf-\?8$' || as_root localedef -i nl_NL -c -f UTF-8 nl_NL.UTF-8

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1

echo "== Layout of the sources (checked only, never rewritten)"
scripts/format.sh

echo "== Build (warnings as errors)"
build build RelWithDebInfo -DCMAKE_CXX_FLAGS=-Werror
echo "== Tests"
(cd build && ctest --output-on-failure -j "$(nproc)")
echo "== Debian package, made from that build and checked"
./package.sh --from build

echo "== Build with AddressSanitizer and UndefinedBehaviorSanitizer"
build build-asan Debug -DVELMAR_SANITIZE=ON
echo "== Tests under the sanitizers"
(cd build-asan && ctest --output-on-failure -j "$(nproc)")
