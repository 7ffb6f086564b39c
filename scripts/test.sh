#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the
# fuzz targets' regression check (built with clang in build-fuzz/, each run
# once over its committed inputs).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
bash scripts/fuzz-regress.sh
