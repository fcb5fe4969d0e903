#!/usr/bin/env bash
# Installs what is missing, builds the program and velunor-batch (Release, in build/release) and
# starts the program; the arguments go to the program:
#   bash scripts/ejecutar.sh [docs/ejemplos/ruta3.json]   opens that model
#   bash scripts/ejecutar.sh --version | --help           answers without a window
# It runs from any folder; the build's configuration is the "release" preset, as the tests'.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="$raiz/build/release"
bash "$raiz/scripts/dependencias.sh"
cmake --preset release -S "$raiz" >/dev/null
cmake --build "$build" --target velunor velunor-batch
# CMake writes where it put the executable when it configures the build.
programa="$(cat "$build/programa-velunor.txt")"
exec "$programa" "$@"
