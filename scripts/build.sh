#!/usr/bin/env bash
# Configures and builds everything into ./build (preset "release"), installing packages
# first when missing. VELTO_WERROR=ON turns compiler warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset release -DVELTO_WERROR="${VELTO_WERROR:-OFF}" >/dev/null
cmake --build --preset release --parallel "$jobs"
