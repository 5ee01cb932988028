#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs each for the given number of
# seconds (default 60), two at a time at low priority. Each target grows its own working
# corpus in build-fuzz/corpus/<name>/ from the seeds in tests/fuzz/corpus/<name>/; a failing
# input lands in build-fuzz/findings/<name>/ (copy it to tests/fuzz/regressions/<name>/ once
# mended, so the replay test keeps it). Usage: scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
seconds="${1:-60}"
shift || true
cd "$(dirname "$0")/.."
root="$PWD"
build="$root/build-fuzz"
export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}" CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTELLURIX_FUZZ=ON -DTELLURIX_BUILD_TESTS=OFF -DTELLURIX_BUILD_BENCH=OFF \
  -DTELLURIX_BULLETIN_URL=http://127.0.0.1:9/text/wwv.txt -DTELLURIX_PROBE_HOST=127.0.0.1:9 >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for folder in "$root"/tests/fuzz/corpus/*/; do targets+=("$(basename "$folder")"); done
fi
nice -n 5 cmake --build "$build" -j2 --target "${targets[@]/%/_fuzzer}"

run() {
  local name="$1"
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  # Temporary files of the file readers go to memory.
  TMPDIR=/dev/shm nice -n 15 "$build/bin/${name}_fuzzer" "$build/corpus/$name" "$root/tests/fuzz/corpus/$name" \
    -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=1024 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name/" >"$build/findings/$name.log" 2>&1 || true
  local stats
  stats=$(grep -E "^#[0-9]+.*(DONE|cov:)" "$build/findings/$name.log" | tail -1 || true)
  echo "$name: $stats; findings: $(find "$build/findings/$name" -type f | wc -l)"
}

# At most two fuzzers at once.
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  run "${targets[i]}" &
  if [ $((i + 1)) -lt ${#targets[@]} ]; then run "${targets[i + 1]}" & fi
  wait
done
