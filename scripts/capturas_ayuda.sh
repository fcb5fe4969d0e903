#!/usr/bin/env bash
# Makes the guide's pictures of the windows again (src/ui/ayuda/imagenes) with the capture tool,
# reduced to the width the guide shows them at. Run it when a window's look changes, look at
# the result, and commit the pictures. Needs ImageMagick (convert) besides the build.
#   bash scripts/capturas_ayuda.sh [build folder, default build/release, configured if new]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build/release}"
if [[ -z "${1:-}" ]]; then
  cmake --preset release -S "$raiz" >/dev/null
fi
destino="$raiz/src/ui/ayuda/imagenes"

command -v convert >/dev/null || { echo "Falta ImageMagick (apt-get install imagemagick)" >&2; exit 1; }
cmake --build "$build" --target velunor_capturas velunor_tests_grafica velunor_tests_titulacion \
  velunor_tests_ensenanza velunor_tests_oferta velunor_tests_deslizadores velunor_tests_informe_pdf
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/ui/velunor_capturas" "$tmp" >/dev/null
# The plot, titration and prediction windows are pictured by their own tests.
# The report's pages are rendered by its test (pdftoppm).
for prueba in velunor_tests_grafica velunor_tests_titulacion velunor_tests_ensenanza \
  velunor_tests_oferta velunor_tests_deslizadores velunor_tests_informe_pdf; do
  VELUNOR_CAPTURAS="$tmp" QT_QPA_PLATFORM=offscreen "$build/tests/ui/$prueba" >/dev/null
done

# picture of the capture tool -> picture of the guide
declare -A figuras=(
  [etapas3.png]=etapas3.png
  [cinetica3_ley11.png]=cinetica3.png # Michaelis-Menten (Reversible), with its derived Km <-
  [concentraciones3.png]=concentraciones3.png
  [corrida3_pausa.png]=corrida3.png
  [flujos2_q.png]=flujos.png
  [coef3.png]=coeficientes.png # the tables
  [estacionario3_calculado.png]=estacionario3.png
  [pantalla1024_etapas9.png]=pantalla1024.png
  [grafica3_log.png]=grafica.png
  [titulacion_3_B.png]=titulacion.png
  [ensenanza-predecir.png]=predecir.png
  [oferta_familias.png]=oferta.png
  [deslizadores3.png]=deslizadores.png
  [informe3_coeficientes-1.png]=informe.png # the report's first page
)
mkdir -p "$destino"
for origen in "${!figuras[@]}"; do
  # 8-bit palette and no metadata keep the pictures small and the same from run to run.
  convert "$tmp/$origen" -resize '480x480>' -strip -colors 128 "PNG8:$destino/${figuras[$origen]}"
done
ls -l "$destino"
