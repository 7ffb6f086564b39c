#!/usr/bin/env bash
# Installs what is missing, builds the main program and starts it.
# Arguments are passed to the program.
#   scripts/run.sh cad [file.dvx]   builds and starts the CAD program ZelWin
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [[ "${1:-}" == "cad" ]]; then
  shift
  cmake --build build --parallel "$(nproc)" --target ZelWin factory_data factory_plate_parts
  exec build/bin/ZelWin "$@"
fi
cmake --build build --parallel "$(nproc)" --target TARVEK14 factory_data
exec build/bin/TARVEK14 "$@"
