# Shared by the run and test scripts: the packages the build needs and one configure-and-build step.
# Sourced, not run.

LUMORA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

LUMORA_BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  qt6-base-dev fonts-dejavu-core
)

# What the tests need besides: pdftotext reads back the PDF files the printer tests write, and
# clang compiles the tree a second way.
LUMORA_TEST_PACKAGES=(poppler-utils clang)

# A virtual X server for machines without a display, and a keyboard for the program's smoke test.
LUMORA_DISPLAY_PACKAGES=(xvfb xauth xdotool)

# build_tree DIR [cmake options...]: configure DIR once, then build everything in it.
build_tree() {
  local dir=$1; shift
  cmake -S "$LUMORA_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel
}
