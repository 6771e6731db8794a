#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer
# (GCC, -O1, in build/sanitize) and runs them all through CTest; any report
# of either sanitizer fails the run. The CI runs it after the normal tests.
#
# GCC's vptr check is left out: it reports a false stack-buffer-underflow on
# a call through a member-function pointer (the navigator bar's move handler),
# which would stop the yarn bank and supplier page tests at their first
# click. Every other check of both sanitizers stays on, so those tests are
# checked like the rest rather than skipped.
#
# Leak checking is off by default: Qt's platform and font libraries keep
# caches to the end of the process that it would list as leaks.
# ASAN_OPTIONS=detect_leaks=1 scripts/sanitize.sh turns it on.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/sanitize"
"$root/scripts/deps.sh"

flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Sanitize \
      -DCARVOLIN_BUILD_BENCH=OFF \
      -DCMAKE_CXX_FLAGS_SANITIZE="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" > /dev/null
cmake --build "$build" -j"$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 900
