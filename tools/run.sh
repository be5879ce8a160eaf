#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see: build/bin/escape --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
exec build/bin/escape "$@"
