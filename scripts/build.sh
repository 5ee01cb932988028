#!/usr/bin/env bash
# Configures and builds with one of the CMake presets (default: dev; see CMakePresets.json);
# extra arguments go to the configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
shift || true
cmake --preset "$preset" "$@"
cmake --build --preset "$preset" -j"$(nproc)"
