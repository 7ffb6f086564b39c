#!/usr/bin/env bash
# Installs what is missing, builds the main program and starts it.
# Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target TARVEK14 factory_data
exec build/bin/TARVEK14 "$@"
