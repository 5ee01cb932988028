#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer. Test builds point every network
# setting at a closed loopback port, so no test can reach another host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
loopback=(-DTELLURIX_BULLETIN_URL=http://127.0.0.1:9/text/wwv.txt -DTELLURIX_PROBE_HOST=127.0.0.1:9 -DTELLURIX_WARNINGS_AS_ERRORS=ON)
export QT_QPA_PLATFORM=offscreen

scripts/build.sh build-test "${loopback[@]}"
ctest --test-dir build-test --output-on-failure -j2
# Benchmarks as smoke tests, in seconds: each must run (and show no dialog); figures are not checked.
for bench in build-test/bin/*_bench; do "$bench" --benchmark_min_time=0.001 >/dev/null; done
bench/startup/run.sh --smoke build-test >/dev/null

scripts/build.sh build-asan "${loopback[@]}" -DTELLURIX_SANITIZE=ON -DTELLURIX_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j2
