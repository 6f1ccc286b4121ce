#!/usr/bin/env bash
# Redraws the logo (SVG, PNG sizes, ICO) and the preview background in asset/branding/
# with the small Qt program scripts/branding/make_branding.cpp. The results are committed.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target make_branding
QT_QPA_PLATFORM=offscreen ./build/scripts/branding/make_branding asset/branding
ls -l asset/branding
