#!/usr/bin/env bash
# Installs the Debian packages the game needs, if any is missing.
# As root it runs apt-get; as anyone else it prints the apt-get line and stops.
# libsdl2-image-dev: SDL2_image rasterises the SVG art (art/) at the size it is drawn.
# libxxhash-dev: the checksum of the first screen's pictures kept between starts (platform/art_store.cpp), header only.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libxxhash-dev fonts-dejavu-core libsqlite3-dev libcurl4-openssl-dev libpng-dev
          xvfb xdotool)  # the last two: window shots and tools/perf_figures.sh under a virtual display
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
