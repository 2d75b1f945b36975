#!/usr/bin/env bash
# Builds the Debian package from the build tree with CPack and inspects it: its name, version and
# description, dependencies computed from the binaries (and none on SCATCAL, which it holds), the
# library's shlibs entry and ldconfig call, and exactly the installed files, nothing from the
# build tree.
#   deb_test.sh BUILD_DIR LIBDIR VERSION
set -euo pipefail

build=$1 libdir=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "package test: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null
arch=$(dpkg --print-architecture)
package=$work/lumora_${version}_${arch}.deb
[ -f "$package" ] || fail "no $(basename "$package"); CPack made: $(cd "$work" && ls ./*.deb 2>/dev/null)"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = lumora ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ -n "$(field Description)" ] || fail "no description"
depends=$(field Depends)
for needed in libc6 libqt6widgets6 libstdc++6; do
  grep -q "\b$needed\b" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
if grep -q scatcal <<<"$depends"; then fail "the package depends on the library it holds: $depends"; fi

dpkg-deb --ctrl-tarfile "$package" | tar -x -C "$work"
grep -qx "libscatcal 4 lumora (= $version)" "$work/shlibs" || fail "shlibs: $(cat "$work/shlibs")"
grep -q ldconfig "$work/postinst" || fail "postinst does not run ldconfig"

expected_files() { grep -v '^#' "$here/installed-files.txt" | sed "s|LIBDIR|$libdir|" | LC_ALL=C sort; }
diff <(expected_files) <(dpkg-deb --contents "$package" | grep -v '^d' | awk '{print $6}' | sed 's|^\./||' | LC_ALL=C sort) \
  || fail "the package's files differ from installed-files.txt (< expected, > packaged)"
echo "package test: $(basename "$package") holds the installed tree and depends on $depends"
