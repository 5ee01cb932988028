#!/usr/bin/env bash
# Installs what is missing, checks the format, builds, and runs every test: once in the CI
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer (CMake presets "ci" and
# "sanitizers"). Test builds point every network setting at a closed loopback port, so no
# test can reach another host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen

scripts/build.sh ci
ctest --preset ci
# Benchmarks as smoke tests, in seconds: each must run (and show no dialog); figures are not checked.
for bench in build-test/bin/*_bench; do "$bench" --benchmark_min_time=0.001 >/dev/null; done
bench/startup/run.sh --smoke build-test >/dev/null

scripts/build.sh sanitizers
ctest --preset sanitizers
