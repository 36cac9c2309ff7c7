#!/usr/bin/env bash
# Builds the Debian package velmarconfig and checks it: every file is in it, the
# programs run from the unpacked package, lintian and appstreamcli find nothing wrong.
#   ./package.sh             release build in build-release/, package in build-release/package/
#   ./package.sh --from DIR  package the build in DIR as it is configured (test.sh: build/)
source "$(dirname "$0")/scripts/common.sh"
cd "$VELMAR_ROOT"

ensure_packages dpkg-dev lintian appstream
contents=(velmarconfig velmar-sim velmar_package_files)
case ${1:-} in
    --from) dir=${2:?--from needs a build directory}; cmake --build "$dir" -j "$(nproc)" --target "${contents[@]}" ;;
    "") dir=build-release; build "$dir" Release -DVELMAR_TESTS=OFF -- "${contents[@]}" ;;
    *) echo "package.sh: unknown option $1 (see the top of package.sh)" >&2; exit 2 ;;
esac
rm -rf "$dir/package"
fail() { echo "package.sh: $*" >&2; exit 1; }

made=$(cd "$dir" && cpack -G DEB 2>&1) || { echo "$made"; fail "cpack failed"; }
deb=$(echo "$dir"/package/velmarconfig_*.deb)
version=$(dpkg-deb -f "$deb" Version)

expected=(
    usr/bin/velmarconfig usr/bin/velmar-sim
    usr/share/applications/velmarconfig.desktop
    usr/share/icons/hicolor/scalable/apps/velmarconfig.svg
    usr/share/man/man1/velmarconfig.1.gz usr/share/man/man1/velmar-sim.1.gz
    usr/share/bash-completion/completions/velmarconfig
    usr/share/velmarconfig/systems/README.md
    usr/share/doc/velmarconfig/copyright usr/share/doc/velmarconfig/changelog.Debian.gz
)
for system in systems/*.json; do expected+=("usr/share/velmarconfig/systems/${system#systems/}"); done
listing=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
for file in "${expected[@]}"; do
    grep -qx "$file" <<<"$listing" || fail "$file is missing from $deb"
done
metainfo=$(grep -x 'usr/share/metainfo/.*\.metainfo\.xml' <<<"$listing") || fail "no AppStream metainfo in $deb"

# Computed by dpkg-shlibdeps: names the Qt libraries the programs link.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6widgets6 libqt6serialport6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
said=$(QT_QPA_PLATFORM=offscreen "$unpacked/usr/bin/velmarconfig" --version 2>&1) || fail "velmarconfig --version: $said"
grep -qx "velmarconfig ${version%-*}" <<<"$said" || fail "velmarconfig --version says '$said', not ${version%-*}"
# The translations are built into the program.
said=$(QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$unpacked/config" "$unpacked/usr/bin/velmarconfig" --language de --help 2>&1) \
    || fail "velmarconfig --language de --help: $said"
grep -q 'Konfiguriert und diagnostiziert' <<<"$said" || fail "velmarconfig --language de --help is not in German"
said=$("$unpacked/usr/bin/velmar-sim" --help 2>&1) || fail "velmar-sim --help: $said"
grep -q -- '--system' <<<"$said" || fail "velmar-sim --help does not list --system"

said=$(appstreamcli validate --no-net "$unpacked/$metainfo" 2>&1) || { echo "$said"; fail "the AppStream metainfo is not valid"; }
# Not meant for Debian's archive, so there is no ITP bug for the changelog to close.
said=$(lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" 2>&1) \
    || { echo "$said"; fail "lintian found errors or warnings"; }

echo "$deb: ${#expected[@]} files and the metainfo present, programs run, lintian and appstreamcli pass"
