# Shared by run.sh, test.sh and the other top-level scripts: install what is missing
# from Debian's packages, and build.
set -euo pipefail

VELMAR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VELMAR_PACKAGES=(cmake ninja-build g++ ccache pkg-config qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-base-private-dev libqt6svg6 libgl-dev fonts-dejavu-core qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages [extra package ...]: installs the build packages and the extras not yet present.
ensure_packages() {
    local missing=()
    local package
    for package in "${VELMAR_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# build DIR BUILD_TYPE [cmake options ...] [-- target ...]: configures and builds the
# targets (all when none is named).
build() {
    local dir=$1 type=$2
    shift 2
    local options=() targets=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    targets=("$@")
    # ccache keeps compiled objects between runs: a second ./test.sh recompiles only what
    # changed. The precompiled headers need its sloppiness, and base_dir lets two clones share.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$VELMAR_ROOT")}" CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    cmake -S "$VELMAR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        "${options[@]}" >/dev/null
    if [ ${#targets[@]} -gt 0 ]; then
        cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}"
    else
        cmake --build "$dir" -j "$(nproc)"
    fi
}
