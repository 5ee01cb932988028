#!/usr/bin/env bash
# The program's start-up against the floor, alternating, under Xvfb (no window manager):
# exec to window mapped, to first paint done, resident memory 2 s later, CPU over the next
# 5 s of idling. Every measured start of the program is a later start: its databases are in
# place. Usage: bench/startup/run.sh [rounds | --smoke] [build folder]
# --smoke: one round with short waits, a check that the measurement runs (figures not kept).
set -euo pipefail
rounds="${1:-10}"
quick=()
if [ "$rounds" = --smoke ]; then rounds=1 quick=(--smoke); fi
build="$(cd "${2:-$(dirname "$0")/../../build}" && pwd)"
bin="$build/bin"
home=$(mktemp -d)
display=":$((100 + $$ % 100))"
# The whole window (1093 x 703 at its design place 200, 120) lies on the screen.
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$home"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" XDG_RUNTIME_DIR="$home"
mkdir -p "$home/VantoroData"
cp "$(find "$build/datasets" -name countries.db | head -1)" "$home/VantoroData/countries.db"
echo "round program map_ms paint_ms rss_kib idle_cpu_ms"
for ((i = 1; i <= rounds; i++)); do
  # Assigned first, so that a start that never painted ends the run with its status.
  floor=$("$bin/startup_launcher" "${quick[@]}" "$bin/startup_floor_window")
  echo "$i floor $floor"
  program=$("$bin/startup_launcher" "${quick[@]}" "$bin/tellurix")
  echo "$i tellurix $program"
done
