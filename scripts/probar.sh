#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test:
#   0. the README's first command (scripts/ejecutar.sh), built and started with --version;
#   1. Release build: all tests, and a short run of the benchmarks;
#   2. the core's unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the run's thread tests (worker, handshake, window) under ThreadSanitizer;
#   4. a short fuzzing of the model-file open path and of the SBML import.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/dependencias.sh"

trabajos="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$raiz/scripts/lsan_libsbml.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== Formato (clang-format) =="
# Every source of ours as the project's .clang-format writes it.
(cd "$raiz" && git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
  'bench/*.h' 'fuzz/*.cpp' | xargs clang-format --dry-run -Werror)

echo "== La primera orden del README: scripts/ejecutar.sh =="
# As a newcomer runs it, from another folder, but with --version so that nobody has to close a
# window: it must build the program, start it and exit 0, with no display at all. It shares the
# Release build below.
version="$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  bash "$raiz/scripts/ejecutar.sh" --version | tail -n 1)"
if ! grep -Eqx 'Velunor [0-9]+[.][0-9]+([.][0-9]+)?' <<<"$version"; then
  echo "scripts/ejecutar.sh --version no contestó con el nombre y la versión: «$version»" >&2
  exit 1
fi
echo "$version"

echo "== Release =="
cmake --preset release -S "$raiz" >/dev/null
cmake --build "$raiz/build/release" -j "$trabajos"
ctest --test-dir "$raiz/build/release" -j "$trabajos" --output-on-failure

echo "== AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake --preset asan -S "$raiz" >/dev/null
cmake --build "$raiz/build/ci-asan" -j "$trabajos"
ctest --test-dir "$raiz/build/ci-asan" -j "$trabajos" --output-on-failure

echo "== ThreadSanitizer: la corrida y su hilo =="
# Qt's libraries are not instrumented: calls made from inside them are left out (see the file);
# every access of our own code is checked. The start picture is drawn at build time by a Qt
# program built with the sanitizer too, so the options apply to the build as well.
export TSAN_OPTIONS="suppressions=$raiz/scripts/tsan_qt.supp halt_on_error=1 second_deadlock_stack=1"
cmake --preset tsan -S "$raiz" >/dev/null
# The programs whose tests involve the run's worker or another thread, and exactly their tests.
cmake --build "$raiz/build/ci-tsan" -j "$trabajos" --target velunor_tests_corrida velunor_tests_hilo \
  velunor_tests_archivos velunor_tests_historial velunor_tests_corrida_grafica \
  velunor_tests_titulacion
ctest --test-dir "$raiz/build/ci-tsan" --output-on-failure \
  -R '^(velunor_tests_corrida|velunor_tests_archivos|velunor_tests_corrida_grafica|velunor_tests_titulacion)$|^(hilo|historial_corrida)[.]'

unset TSAN_OPTIONS

echo "== Fuzzer de archivos de modelo (clang + libFuzzer) =="
cmake --preset fuzz -S "$raiz" >/dev/null
cmake --build "$raiz/build/ci-fuzz" -j "$trabajos" --target velunor_fuzz_modelo velunor_fuzz_sbml
# New inputs go to the first (writable) folder; the seeds, the regression cases and the tables
# of other programs are read only.
corpus="$raiz/build/ci-fuzz/corpus"
mkdir -p "$corpus" "$raiz/build/ci-fuzz/hallazgos"
# One reader for the three formats: model files, the example JSON models and the SBML seeds.
semillas=("$raiz/fuzz/semillas" "$raiz/fuzz/regresiones" "$raiz/docs/ejemplos"
  "$raiz/fuzz/semillas-sbml")
if [[ -d "$raiz/../shared/testdata/paradox-foreign" ]]; then
  semillas+=("$raiz/../shared/testdata/paradox-foreign")
fi
"$raiz/build/ci-fuzz/fuzz/velunor_fuzz_modelo" -max_total_time=60 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$raiz/build/ci-fuzz/hallazgos/" \
  "$corpus" "${semillas[@]}"

echo "== Fuzzer de la importación SBML =="
corpus_sbml="$raiz/build/ci-fuzz/corpus-sbml"
mkdir -p "$corpus_sbml"
"$raiz/build/ci-fuzz/fuzz/velunor_fuzz_sbml" -max_total_time=30 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$raiz/build/ci-fuzz/hallazgos/" \
  "$corpus_sbml" "$raiz/fuzz/semillas-sbml" "$raiz/fuzz/regresiones-sbml"
