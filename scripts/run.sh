#!/usr/bin/env bash
# Installs what is missing, builds and starts Tellurix in its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh program
cd build/bin && exec ./tellurix
