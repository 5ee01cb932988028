#!/usr/bin/env bash
# The main window reopens where it was closed, under a real X server with a window manager
# that frames it (Xvfb and openbox): three starts and closes keep "Left" and "Top" and the
# frame's place; a place off every screen opens at the design place.
set -euo pipefail
bin_dir=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 number <&"$display_fd" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$number
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

data=$work/data/VantoroData
mkdir -p "$data" "$work/run"
chmod 700 "$work/run"
cp "$bin_dir/../datasets/countries/countries.db" "$data/"  # no first-start download
export HOME=$work XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
export QT_QPA_PLATFORM=xcb

setting() { tr -d '\r' <"$data/config.ini" | sed -n "s/^$1=//p"; }
# frame_of WINDOW: the top-left corner of the window manager's frame around the window.
frame_of() {
  local parent
  parent=$(xwininfo -children -id "$1" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  xwininfo -id "$parent" | sed -n 's/.*Absolute upper-left [XY]: *\(-\?[0-9]*\)/\1/p' | tr '\n' ' '
}
# run_once "X Y": starts the program, waits (up to 10 s) for its frame to stand at X Y, and
# closes it with the window manager's Alt+F4; $frame is where the frame stood last.
run_once() {
  (cd "$bin_dir" && exec ./tellurix) >"$work/tellurix.log" 2>&1 &
  local pid=$! window
  pids+=("$pid")
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^Tellurix' | head -n 1)
  for _ in $(seq 100); do
    frame=$(frame_of "$window")
    [ "$frame" = "$1 " ] && break
    sleep 0.1
  done
  # A busy machine may take a while to give the window the keyboard: ask again until it closes.
  for _ in $(seq 10); do
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
    timeout 2 tail --pid="$pid" -f /dev/null && return 0
  done
  fail "the program did not close: $(cat "$work/tellurix.log")"
}

printf '[]\nLeft=300\nTop=200\n' >"$data/config.ini"
for round in 1 2 3; do
  run_once "300 200"
  [ "$(setting Left) $(setting Top)" = "300 200" ] || fail "round $round saved $(cat "$data/config.ini")"
  [ "$frame" = "300 200 " ] || fail "round $round: the frame was at $frame"
done

printf '[]\nLeft=9000\nTop=9000\n' >"$data/config.ini"
run_once "200 120"
[ "$(setting Left) $(setting Top)" = "200 120" ] || fail "off screen: saved Left $(setting Left), Top $(setting Top)"
echo "window place OK"
