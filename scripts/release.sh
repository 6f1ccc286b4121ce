#!/usr/bin/env bash
# Builds and tests a release, then leaves the Linux artefacts in dist/: the Debian package,
# a source tarball of the checked-out commit, and their SHA-256 sums.
# VELTO_BUILD_NUMBER (default 0) becomes the build number shown after the version.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/test.sh

version=$(sed -n 's/^project(VeltoLink VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
build_number=${VELTO_BUILD_NUMBER:-0}
[ -n "$version" ] || { echo "release: no version in CMakeLists.txt" >&2; exit 1; }

rm -rf dist build-release
mkdir -p dist
# The tested optimisation level (RelWithDebInfo, -O2); the package strips the debug info.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTO_BUILD_TESTS=OFF -DVELTO_BUILD_BENCH=OFF -DVELTO_BUILD_NUMBER="$build_number" >/dev/null
cmake --build build-release --parallel "$(nproc 2>/dev/null || echo 2)"
(cd build-release && cpack -G DEB -B "$PWD/../dist/cpack" >/dev/null)
mv dist/cpack/*.deb dist/
rm -rf dist/cpack

git archive --format=tar.gz --prefix="veltolink-$version/" -o "dist/veltolink-$version.tar.gz" HEAD
(cd dist && sha256sum -- *.deb *.tar.gz > SHA256SUMS)
echo "Release $version+$build_number:"
ls -l dist
