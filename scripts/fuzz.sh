#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every reader of outside text for a bounded time: builds the
# libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in a build folder of its own, then runs each in turn.
#   scripts/fuzz.sh [seconds] [target...]    (60 seconds each by default)
# Targets: fabric_file_fuzzer (a fabric data file), number_text_fuzzer (the
# value of a typed number and its text forms), cost_text_fuzzer (a cost per
# pound and its range), yarn_size_fuzzer (the converter's size entry),
# yarn_csv_fuzzer (a yarn list imported from a spreadsheet),
# wif_reader_fuzzer (a WIF draft from a drafting program).
# FUZZ_RUNS=N stops each target after N executions instead of the time.
# FUZZ_SANITIZERS=undefined leaves AddressSanitizer out, in a build folder of
# its own, for long runs: several times more executions a second, at the cost
# of the memory checks (every run with them stays the default).
# A failing input is kept in build/fuzz/ as crash-*, timeout-* or leak-*;
# run the target on that file alone to see it again.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fabric_file_fuzzer number_text_fuzzer cost_text_fuzzer yarn_size_fuzzer yarn_csv_fuzzer wif_reader_fuzzer)
fi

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

checks="${FUZZ_SANITIZERS:-address,undefined}"
case "$checks" in
  address,undefined) build="$root/build/fuzz" ;;
  undefined) build="$root/build/fuzz-undefined" ;;
  *) echo "FUZZ_SANITIZERS is address,undefined or undefined, not $checks" >&2; exit 2 ;;
esac
sanitizers="-fsanitize=fuzzer-no-link,$checks -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# the project's warning options are GCC's; clang need not know them all
flags="$sanitizers -Wno-unknown-warning-option"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=$checks" \
      -DCARVOLIN_FUZZ=ON -DCARVOLIN_BUILD_TESTS=OFF -DCARVOLIN_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

limit=(-max_total_time="$seconds")
if [ -n "${FUZZ_RUNS:-}" ]; then limit=(-runs="$FUZZ_RUNS"); fi

for target in "${targets[@]}"; do
  # each target's own seeds and options; the corpus grows between runs
  case "$target" in
    fabric_file_fuzzer) seeds=fabric-seeds; options=(-dict="$root/fuzz/fabric.dict" -max_len=16384) ;;
    number_text_fuzzer) seeds=number-seeds; options=(-max_len=64) ;;
    cost_text_fuzzer) seeds=cost-seeds; options=(-max_len=64) ;;
    yarn_size_fuzzer) seeds=size-seeds; options=(-max_len=64) ;;
    wif_reader_fuzzer) seeds=wif-seeds; options=(-dict="$root/fuzz/wif.dict" -max_len=4096) ;;
    yarn_csv_fuzzer) seeds=csv-seeds; options=(-dict="$root/fuzz/csv.dict" -max_len=4096) ;;
    *) echo "no fuzz target called $target" >&2; exit 2 ;;
  esac
  corpus="$build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  printf '\n== %s\n' "$target"
  (cd "$build/fuzz" && "$build/fuzz/$target" "$corpus" "$root/fuzz/$seeds" "${options[@]}" "${limit[@]}" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz/$target-")
done
