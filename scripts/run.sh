#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds a Release build and starts Carvolin.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release \
      -DCARVOLIN_BUILD_TESTS=OFF -DCARVOLIN_BUILD_BENCH=OFF > /dev/null
cmake --build "$root/build/release" --target carvolin -j"$(nproc)"
# the yarn bank lives in the user's data folder, never inside build/, so
# "git clean" or removing build/ cannot take the weaver's yarns
export CARVOLIN_YARN_BANK_IN_DATA_FOLDER=1
exec "$root/build/release/src/carvolin" "$@"
