#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
#   1. Release build: all tests, and a short run of the benchmarks;
#   2. the core's unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/dependencias.sh"

trabajos="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== Release =="
cmake -S "$raiz" -B "$raiz/build/ci-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELUNOR_WERROR=ON >/dev/null
cmake --build "$raiz/build/ci-release" -j "$trabajos"
ctest --test-dir "$raiz/build/ci-release" -j "$trabajos" --output-on-failure

echo "== AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake -S "$raiz" -B "$raiz/build/ci-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELUNOR_WERROR=ON -DVELUNOR_SANITIZE=address,undefined -DVELUNOR_UI=OFF \
  -DVELUNOR_BENCH=OFF >/dev/null
cmake --build "$raiz/build/ci-asan" -j "$trabajos"
ctest --test-dir "$raiz/build/ci-asan" -j "$trabajos" --output-on-failure
