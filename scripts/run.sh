#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a Release build and starts Carvolin.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release \
      -DCARVOLIN_BUILD_TESTS=OFF -DCARVOLIN_BUILD_BENCH=OFF > /dev/null
cmake --build "$root/build/release" --target carvolin -j"$(nproc)"
exec "$root/build/release/src/carvolin" "$@"
