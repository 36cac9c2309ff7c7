#!/usr/bin/env bash
# Builds the libFuzzer programs with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz and runs each for SECONDS (default 60) on a copy of its seed inputs.
# A finding stops with a non-zero exit and the path of the input that caused it.
# Usage: ./fuzz.sh [SECONDS]
source "$(dirname "$0")/scripts/common.sh"
cd "$VELMAR_ROOT"

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [SECONDS]" >&2
    exit 2
fi

# The clang that is installed (Debian's default one when there is none), and the
# libFuzzer runtime of that very version.
clang_cxx=$(command -v clang++ || ls /usr/bin/clang++-[0-9]* 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$clang_cxx" ]; then
    ensure_packages clang
    clang_cxx=$(command -v clang++)
fi
clang_major=$("$clang_cxx" -dumpversion | cut -d. -f1)
ensure_packages "libclang-rt-$clang_major-dev"

# Every fuzz/*_fuzz.cpp is a target, as in fuzz/CMakeLists.txt.
targets=()
for source in fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
build_dir=${VELMAR_FUZZ_BUILD_DIR:-build-fuzz} # the folder can be moved out of the checkout

echo "== Build the fuzz programs in $build_dir"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER="$clang_cxx" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DVELMAR_SANITIZE=ON -DVELMAR_FUZZ=ON >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$VELMAR_ROOT/fuzz/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

work="$build_dir/fuzz-runs"
status=0
for target in "${targets[@]}"; do
    echo "== $target for $seconds s"
    corpus="$work/$target/corpus"
    findings="$work/$target/findings"
    rm -rf "${work:?}/$target"
    mkdir -p "$corpus" "$findings"
    cp fuzz/corpus/"$target"/* "$corpus"/
    options=(-max_total_time="$seconds" -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1)
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    if ! "$build_dir/fuzz/$target" "${options[@]}" "$corpus" >"$work/$target/log" 2>&1; then
        status=1
        tail -n 40 "$work/$target/log"
        for input in "$findings"/*; do
            [ -e "$input" ] && echo "FINDING in $target: $input ($(od -An -tx1 "$input" | tr -d '\n' | head -c 200))"
        done
        continue
    fi
    grep -E '^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+ *DONE' "$work/$target/log" || true
done

if [ "$status" -ne 0 ]; then
    echo "Findings above. After the fix, copy each input to fuzz/crashes/<target>/ so the replay keeps it fixed."
fi
exit "$status"
