#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the fabric file reader for a bounded time: builds the libFuzzer
# target with clang, AddressSanitizer and UndefinedBehaviorSanitizer in a
# build folder of its own, then runs it.
#   scripts/fuzz.sh [seconds]     (60 by default)
# A failing input is kept in build/fuzz/ as crash-*, timeout-* or leak-*;
# run the target on that file alone to see it again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"

"$root/scripts/deps.sh"
missing=()
for p in clang-14 libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$root/build/fuzz"
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# the project's warning options are GCC's; clang need not know them all
flags="$sanitizers -Wno-unknown-warning-option"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DCARVOLIN_FUZZ=ON -DCARVOLIN_BUILD_TESTS=OFF -DCARVOLIN_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" --target fabric_file_fuzzer -j"$(nproc)"

# the corpus grows between runs; the seeds are files as the program writes them
corpus="$build/fuzz/corpus"
mkdir -p "$corpus"
cd "$build/fuzz"
"$build/fuzz/fabric_file_fuzzer" "$corpus" "$root/fuzz/seeds" \
  -dict="$root/fuzz/fabric.dict" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/"
