#!/usr/bin/env bash
# Lays out the C++ sources as .clang-format says. Without arguments it only checks and
# names the files that differ (what ./test.sh runs); with --apply it rewrites them.
source "$(dirname "$0")/common.sh"
cd "$VELMAR_ROOT"

mapfile -d '' sources < <(find src sim tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "${1:-}" = "--apply" ]; then
    clang-format -i "${sources[@]}"
elif clang-format --dry-run --Werror "${sources[@]}" 2>/dev/null; then
    echo "${#sources[@]} files laid out as .clang-format says"
else
    echo "Not laid out as .clang-format says (scripts/format.sh --apply rewrites them):" >&2
    for file in "${sources[@]}"; do
        clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || echo "  $file" >&2
    done
    exit 1
fi
