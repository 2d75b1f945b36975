#!/usr/bin/env bash
# Installs the build tree under /usr in a temporary DESTDIR and checks what a user and another
# program get: exactly the expected files, a program whose libraries all resolve (libscatcal.so
# from the installed tree), its help files where it looks for them, a valid desktop entry and
# metainfo, the program starting and ending from its menus (the smoke test), and a C program built
# against the installed SCATCAL with pkg-config and with find_package(scatcal), run on one
# published case.
#   install_test.sh BUILD_DIR LIBDIR HELPDIR_FROM_BINDIR M K X QEXT QSCA
set -euo pipefail

build=$1 libdir=$2 helpdir=$3
shift 3
case_values=("$@")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

# The expected files, in the order of `sort`.
expected_files() { grep -v '^#' "$here/installed-files.txt" | sed "s|LIBDIR|$libdir|" | LC_ALL=C sort; }
diff <(expected_files) <(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) \
  || fail "the installed files differ from installed-files.txt (< expected, > installed)"

program=$root/usr/bin/lumora
libraries=$(ldd "$program")
if grep -q "not found" <<<"$libraries"; then fail "unresolved libraries: $(grep 'not found' <<<"$libraries")"; fi
grep -q "libscatcal.so.4 => $root/usr/bin/../$libdir/libscatcal.so.4 " <<<"$libraries" \
  || fail "libscatcal.so.4 does not come from the installed tree: $(grep scatcal <<<"$libraries")"

for file in lumora.hlp WINHELP.HLP; do
  [ -f "$root/usr/bin/$helpdir/$file" ] || fail "the program looks for $file in bin/$helpdir, which lacks it"
done

# Hints are advice, not faults: the entry's two main categories (Science, Education) are meant.
report=$(desktop-file-validate "$root/usr/share/applications/org.lumora.Lumora.desktop") \
  || fail "desktop-file-validate: $report"
if grep -v ': hint: ' <<<"$report" | grep -q .; then fail "desktop-file-validate: $report"; fi
appstreamcli validate --no-net "$root/usr/share/metainfo/org.lumora.Lumora.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate failed"

bash "$here/../shell/smoke_test.sh" "$program"

# Another program, built against the installed header and library.
export PKG_CONFIG_PATH=$root/usr/$libdir/pkgconfig
read -ra flags <<<"$(pkg-config --cflags --libs scatcal)"
cc -std=c99 -Wall -Wextra -Werror -o "$work/client" "$here/scatcal_client.c" "${flags[@]}" -lm
LD_LIBRARY_PATH=$(pkg-config --variable=libdir scatcal) "$work/client" "${case_values[@]}" \
  || fail "the C program built with pkg-config got wrong results"

cmake -S "$here/client" -B "$work/client-cmake" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake --build "$work/client-cmake" >/dev/null
"$work/client-cmake/scatcal_client" "${case_values[@]}" >/dev/null \
  || fail "the C program built with find_package(scatcal) got wrong results"
echo "install test: the installed tree is complete, starts, and serves other programs"
