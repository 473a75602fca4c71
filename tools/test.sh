#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, and runs
# every test (window tests offscreen); then builds the Debian package from a release
# build, with the benchmarks, and checks what the package holds.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-packages.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFORTAVO_SANITIZE=ON
cmake --build build-test -j "$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

# The benchmarks are built here, optimised as their figures are taken, so that a change
# that breaks them shows.
cd ..
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DFORTAVO_TESTS=OFF -DFORTAVO_BENCH=ON
cmake --build build-package -j "$(nproc)"
(cd build-package && rm -f fortavo_*.deb && cpack -G DEB > /dev/null)
tools/check-package.sh build-package/fortavo_*.deb
