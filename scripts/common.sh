# Shared by the scripts: the packages each needs and the configure-and-build steps. Sourced, not
# run.

LUMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What building the program and its libraries needs.
LUMORA_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev fonts-dejavu-core
)

# What the tests need besides: GoogleTest and the JSON reader of the reference data; pdftotext
# reads back the PDF files the printer tests write; the install test validates the desktop entry
# and the AppStream metainfo; clang compiles the tree a second way.
LUMORA_TEST_PACKAGES=(
  libgtest-dev libgmock-dev nlohmann-json3-dev poppler-utils
  desktop-file-utils appstream clang
)

# What the benchmarks need besides.
LUMORA_BENCH_PACKAGES=(libbenchmark-dev)

# What CPack needs to make the Debian package: dpkg-shlibdeps and file.
LUMORA_PACKAGE_TOOLS=(dpkg-dev file)

# A virtual X server for machines without a display, and a keyboard for the program's smoke test.
LUMORA_DISPLAY_PACKAGES=(xvfb xauth xdotool)

# configure_tree DIR [cmake options...]: configure DIR, or bring its configuration up to date.
configure_tree() {
  local dir=$1; shift
  cmake -S "$LUMORA_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# build_tree DIR [cmake options...]: configure DIR, then build everything in it.
build_tree() {
  configure_tree "$@"
  cmake --build "$1" --parallel
}
