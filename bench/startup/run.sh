#!/usr/bin/env bash
# The program's start-up against the floor, alternating, under Xvfb (no window manager):
# exec to window mapped, to first paint done, resident memory 2 s later, CPU over the next
# 5 s of idling. Every measured start of the program is a later start: its databases are in
# place. Each round also starts the program with its site, probe and bulletin at a loopback
# port that accepts and never answers (net-silent) and at one that drips a byte a second
# (net-drip), against the same start with the build's settings (net-none); the medians of
# the map times give the ratios. Last, the longest stall of the event loop (a 10 ms timer's
# lateness) from the start through 10 s of a dripping bulletin after its 3 s delay.
# Usage: bench/startup/run.sh [rounds | --smoke] [build folder]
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
silent_port=$("$bin/startup_stalling_site" silent > "$home/silent.port" & echo $! > "$home/silent.pid"; sleep 0.3; cat "$home/silent.port")
drip_port=$("$bin/startup_stalling_site" drip > "$home/drip.port" & echo $! > "$home/drip.pid"; sleep 0.3; cat "$home/drip.port")
trap 'kill $xvfb $(cat "$home/silent.pid") $(cat "$home/drip.pid"); rm -rf "$home"' EXIT
at() { echo --site "http://127.0.0.1:$1" --probe "127.0.0.1:$1" --bulletin "http://127.0.0.1:$1/text/wwv.txt"; }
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
  echo "$i net-none $("$bin/startup_launcher" "${quick[@]}" "$bin/startup_networked_window")"
  # shellcheck disable=SC2046
  echo "$i net-silent $("$bin/startup_launcher" "${quick[@]}" "$bin/startup_networked_window" $(at "$silent_port"))"
  # shellcheck disable=SC2046
  echo "$i net-drip $("$bin/startup_launcher" "${quick[@]}" "$bin/startup_networked_window" $(at "$drip_port"))"
done | tee "$home/rows"
awk '$2 ~ /^net-/ { maps[$2] = maps[$2] " " $3 }
     function median(list,   n, v, i, j, t) {
       n = split(list, v, " ")
       for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
       return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
     }
     END {
       none = median(maps["net-none"])
       printf "median map_ms: none %.1f silent %.1f drip %.1f; ratio silent/none %.3f drip/none %.3f\n",
              none, median(maps["net-silent"]), median(maps["net-drip"]),
              median(maps["net-silent"]) / none, median(maps["net-drip"]) / none
     }' "$home/rows"
if [ "${#quick[@]}" -gt 0 ]; then delay=200 seconds=2; else delay=3000 seconds=13; fi
# shellcheck disable=SC2046
echo "stall while the bulletin drips: $("$bin/startup_networked_window" $(at "$drip_port") --bulletin-delay $delay --stall-report $seconds)"
