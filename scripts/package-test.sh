#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it with apt on this machine, starts the
# installed program on a virtual display, checks that its window and its
# Instructions window appear, and removes the package again.
# Needs root or sudo (for apt). Every step is bounded in time. Not part of
# the ordinary test run: ./scripts/package-test.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/package"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

step() { printf '\n== %s\n' "$*"; }
fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

step "Packages for building, packaging and the window check"
timeout 900 "$root/scripts/deps.sh"
extra=(dpkg-dev file x11-utils xdotool imagemagick)
missing=()
for p in "${extra[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  timeout 900 $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Never replace or remove a Carvolin that was installed before this test.
if dpkg-query -W -f='${Status}' carvolin 2>/dev/null | grep -q "install ok installed"; then
  fail "a carvolin package is already installed; remove it first"
fi

step "Build and package"
rm -f "$build"/carvolin_*.deb
timeout 600 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCARVOLIN_BUILD_TESTS=OFF -DCARVOLIN_BUILD_BENCH=OFF > /dev/null
timeout 1800 cmake --build "$build" --target carvolin -j"$(nproc)"
(cd "$build" && timeout 600 cpack -G DEB > /dev/null)
debs=("$build"/carvolin_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "no package was built"
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends

step "Install with apt"
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    step "Remove the package"
    timeout 600 $SUDO env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq carvolin > /dev/null ||
      echo "could not remove carvolin" >&2
  fi
  rm -rf "${work:-}"
}
trap cleanup EXIT
installed=1
timeout 900 $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" > /dev/null

for f in /usr/bin/carvolin /usr/share/carvolin/instructions.htm /usr/share/carvolin/starter_yarns.csv \
         /usr/share/carvolin/starter_suppliers.csv /usr/share/applications/carvolin.desktop \
         /usr/share/metainfo/org.carvolin.carvolin.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/carvolin.svg /usr/share/icons/hicolor/48x48/apps/carvolin.png; do
  [ -f "$f" ] || fail "missing after install: $f"
done
echo "files in place"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate /usr/share/applications/carvolin.desktop
fi

step "Start the installed program on a virtual display"
# As an ordinary user, as a weaver would run it: the program folder is not
# writable then.
work="$(mktemp -d)"
chmod 777 "$work"
cat > "$work/check.sh" << 'EOF'
#!/usr/bin/env bash
set -u
export HOME="$1" XDG_RUNTIME_DIR="$1/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
cd "$HOME"
carvolin > "$HOME/carvolin.log" 2>&1 &
pid=$!
status=1
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2> /dev/null | grep -q '"Carvolin": ("carvolin"'; then status=0; break; fi
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.3
done
if [ "$status" -eq 0 ]; then
  echo "the Carvolin window is on the screen"
  import -window root "$HOME/main-window.png" 2> /dev/null || true
  # the menu item "Instructions" through its keyboard shortcut
  wid="$(xdotool search --onlyvisible --name '^Carvolin$' | head -1)"
  xdotool windowfocus "$wid" 2> /dev/null
  sleep 0.3
  xdotool key alt+i
  status=2
  for _ in $(seq 1 50); do
    if xwininfo -root -tree 2> /dev/null | grep -q '"Instructions": ("carvolin"'; then status=0; break; fi
    sleep 0.2
  done
  [ "$status" -eq 0 ] && echo "the Instructions window is on the screen"
  sleep 0.5
  import -window root "$HOME/instructions-window.png" 2> /dev/null || true
fi
kill "$pid" 2> /dev/null
wait "$pid" 2> /dev/null
exit "$status"
EOF
chmod 755 "$work/check.sh"
run_as=()
if [ "$(id -u)" -eq 0 ]; then run_as=(runuser -u nobody --); fi
set +e
timeout 120 "${run_as[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" "$work/check.sh" "$work"
status=$?
set -e
mkdir -p "$build/screens"
cp "$work"/*.png "$work/carvolin.log" "$build/screens/" 2> /dev/null || true
case "$status" in
  0) echo "screens saved in $build/screens" ;;
  2) fail "the Instructions window did not appear" ;;
  124) fail "the window check ran out of time" ;;
  *) fail "the Carvolin window did not appear (log: $build/screens/carvolin.log)" ;;
esac

step "Package test passed"
