#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the pictures of the user's guide (resources/guide/*.png) with the
# program itself, on a virtual 1280 x 900 screen at 96 dpi, by clicking and
# typing through a striped towel. Build the program first (scripts/test.sh).
#
#   scripts/guide-pictures.sh [path/to/carvolin]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/resources/guide"

if [ "${1:-}" != "--inside" ]; then
  bin="${1:-$root/build/ci/src/carvolin}"
  [ -x "$bin" ] || { echo "no program at $bin: build it first" >&2; exit 1; }
  need=()
  for p in xvfb xauth xdotool imagemagick poppler-utils; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
  done
  if [ ${#need[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
  fi
  # a copy of the program in a folder of its own, so it makes a fresh database there
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cp "$bin" "$work/carvolin"
  cp "$root/resources/instructions.htm" "$work/"
  timeout 300 xvfb-run -a -s "-screen 0 1280x900x24 -dpi 96" "$0" --inside "$work"
  exit 0
fi

work="$2"
# The clicks below are written for a frame whose top-left corner, the menu
# bar's, stands at 306,141; the frame is centred, so where it really stands
# is read once it is up and every click and picture is moved by the same.
dx=0; dy=0
snap() { sleep 0.8; /usr/bin/import -window root -crop 667x618+$((306 + dx))+$((141 + dy)) "$out/$1"; }
act() {
  for c in "$@"; do
    case "$c" in
      key:*) xdotool key "${c#key:}" ;;
      type:*) xdotool type --delay 15 "${c#type:}" ;;
      *) set -- $c; xdotool mousemove $(($1 + dx)) $(($2 + dy)) click 1 ;;
    esac
    sleep 0.4
  done
}
# each start has settings and a data folder of its own, under the work
# folder: a fresh yarn bank of starter yarns, no recovery file, and nothing
# written among the user's own
starts=0
export LANG=en_US.UTF-8
start() {
  starts=$((starts + 1))
  export XDG_DATA_HOME="$work/data$starts" XDG_CONFIG_HOME="$work/config$starts"
  "$work/carvolin" & pid=$!; sleep 2.5
  local frame x y
  frame="$(xdotool search --onlyvisible --name "Carvolin" | head -1)"
  eval "$(xdotool getwindowgeometry --shell "$frame")"
  x="$X"; y="$Y"
  dx=$((x - 306)); dy=$((y - 141))
}
stop() { kill "$pid" 2> /dev/null; wait "$pid" 2> /dev/null || true; }

start
snap main-menu.png
# Make New Fabric, then the construction boxes
act "486 402" "818 313" key:ctrl+a type:24 "818 345" key:ctrl+a type:10 "818 377" key:ctrl+a type:18 \
    "818 409" key:ctrl+a type:10 "818 481" key:ctrl+a type:10 "818 513" key:ctrl+a type:12 \
    "818 545" key:ctrl+a type:20
snap construction-page.png
# Next; 6 picks of the first yarn and 6 of the third
act "642 628" "454 570" key:Down "730 569" key:ctrl+a type:6 "826 572" \
    "454 570" key:Down key:Down "730 569" key:ctrl+a type:6 "826 572"
snap weft-page.png
# Warp; 16 and 8 ends in the repeat, then 2 extra ends of the first yarn
act "626 644" "422 562" key:Down "648 561" key:ctrl+a type:16 "910 564" \
    "422 562" key:Down key:Down "648 561" key:ctrl+a type:8 "910 564" \
    "422 562" key:Up key:Up "788 560" "648 561" key:ctrl+a type:2 "910 564"
snap warp-page.png
# the fabric preview of the towel, in 2/2 twill, opened with Ctrl+Shift+P
act key:ctrl+shift+p
sleep 1
act key:alt+w key:Down
sleep 0.8
/usr/bin/import -window root -crop 960x640+0+0 "$out/fabric-preview.png"
act key:ctrl+w
# List Of Materials
act "826 644"
snap bill-of-materials.png
# Save As PDF
act "874 584"
sleep 1
xdotool key ctrl+a
xdotool type --delay 10 "$work/sheet.pdf"
xdotool key Return
sleep 1.5
stop
pdftoppm -png -r 80 -x 0 -y 60 -W 800 -H 330 -singlefile "$work/sheet.pdf" "$out/printed-sheet"

start
act "486 458" "556 313" key:ctrl+a type:10/2 key:Return
snap converter.png
stop
start
# Plan From Finished Size: four hemmed towels
act "634 650"
for box in 4 28 18 2 12 27 20 18 10 10 5 10 20; do
  xdotool type --delay 15 "$box"; xdotool key Tab; sleep 0.1
done
snap planner-page.png
stop
start
act "486 514"
snap yarn-bank.png
# the yarn bank table (Alt+Y), a window of its own, finding Riverbend's cottons
act key:alt+y
sleep 1
table="$(xdotool search --onlyvisible --name "Yarn Bank Table" | head -1)"
xdotool windowfocus --sync "$table"
act "type:cotton riverbend"
sleep 0.8
/usr/bin/import -window "$table" -crop 0x200+0+0 +repage "$out/yarn-bank-table.png"
stop
start
act "486 570"
snap suppliers.png
stop
