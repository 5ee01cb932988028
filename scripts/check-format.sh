#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it with the
# repository's .clang-format; prints each deviation.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z src tests tools bench | grep -zE '\.(cpp|h)$' | xargs -0 clang-format --dry-run -Werror
