#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every translations/carvolin_<language>.ts up to date with the texts
# in src/: new texts come in unfinished, texts no longer in the program go.
# English keeps only its plural forms ("1 yarn", "2 yarns").
# Usage: scripts/update-translations.sh [language ...]
set -euo pipefail
cd "$(dirname "$0")/.."

bins="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)"
lupdate="$bins/lupdate"
[ -x "$lupdate" ] || lupdate="$(command -v lupdate)"

languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
  languages=(en da de fr nl nb fi sv)
fi
for l in "${languages[@]}"; do
  extra=()
  if [ "$l" = en ]; then extra=(-pluralonly); fi
  "$lupdate" -silent -locations none -no-obsolete "${extra[@]}" -source-language en \
    -target-language "$l" src -ts "translations/carvolin_$l.ts"
done
