#!/usr/bin/env bash
# Sets up a Debian 12 machine for Kinovel and Jointara, builds them and runs them.
#   ./dev.sh run       start Kinovel on the shipped content
#   ./dev.sh test      every test, headless
#   ./dev.sh bench     the picture benchmarks
#   ./dev.sh jointara  start Jointara
set -euo pipefail
cd "$(dirname "$0")"

# Every Debian package the build, the tests and the programs need; xauth and the
# GStreamer plugins are only recommends of other packages, so they are named here.
PACKAGES=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
  xvfb xauth ffmpeg imagemagick
  fonts-dejavu-core fonts-dejavu-extra
)

install_missing() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  install_missing
  if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build build --parallel "$(nproc)"
}

with_display() {
  # A real X display when there is one, otherwise a private Xvfb.
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; fi
}

case "${1:-}" in
  run)
    build
    with_display build/kinovel/Kinovel
    ;;
  jointara)
    build
    if [ ! -x build/kinovel/Jointara/Jointara ]; then
      echo "Jointara is not part of this build yet." >&2
      exit 1
    fi
    with_display build/kinovel/Jointara/Jointara
    ;;
  test)
    build
    cd build
    ctest --output-on-failure --timeout 600 -j "$(nproc)"
    ;;
  bench)
    build
    for b in build/bench/bench_*; do
      if [ -f "$b" ] && [ -x "$b" ]; then QT_QPA_PLATFORM=offscreen "$b"; fi
    done
    ;;
  *)
    echo "usage: $0 run | test | bench | jointara" >&2
    exit 2
    ;;
esac
