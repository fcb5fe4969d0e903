#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELUNOR_BENCH=OFF >/dev/null
cmake --build "$raiz/build/release" --target velunor
exec "$raiz/build/release/src/velunor" "$@"
