#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display.
#   ./test.sh [--sanitize] [ctest options, such as -R Player]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=release
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi
install_packages test
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
