#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the layout of the sources, builds everything with warnings as errors and
# runs every test through CTest (widget tests on the offscreen platform), then
# the sanitizer run of every test (scripts/sanitize.sh) unless --quick is given.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
# the source layout first: a file not laid out as .clang-format says fails the run
"$root/scripts/check-format.sh"
# the arrows between source folders of src/core and of src/ui run one way: a folder that includes
# one that includes it back, directly or round a loop, fails
"$root/scripts/check-includes.py"
cmake -S "$root" -B "$root/build/ci" -DCMAKE_BUILD_TYPE=Release -DCARVOLIN_WERROR=ON > /dev/null
cmake --build "$root/build/ci" -j"$(nproc)"
cd "$root/build/ci"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 300
# then every test again under the address and undefined-behaviour sanitizers
if [ "${1:-}" != "--quick" ]; then
  "$root/scripts/sanitize.sh"
fi
