#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Carvolin needs to build, test and run,
# skipping those already present.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libqt6sql6-sqlite libqt6sql6-psql libqt6svg6 libgl1-mesa-dev
  postgresql
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
  libcsv-dev
  fonts-liberation2 fonts-dejavu-core
  clang-format
  xvfb xauth poppler-utils
  desktop-file-utils appstream
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read and show figures under the locales weavers write them in:
# English with a decimal point; the program's other languages with a decimal
# comma.
wanted_locales=(en_US.UTF-8 de_DE.UTF-8 sv_SE.UTF-8 fi_FI.UTF-8 nb_NO.UTF-8 da_DK.UTF-8 nl_NL.UTF-8 fr_FR.UTF-8)
missing_locales=()
for l in "${wanted_locales[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8"; then
    missing_locales+=("$l")
  fi
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${missing_locales[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  for l in "${missing_locales[@]}"; do
    if ! grep -q "^${l} UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "${l} UTF-8" | $SUDO tee -a /etc/locale.gen > /dev/null
    fi
  done
  $SUDO locale-gen > /dev/null
fi
