#!/usr/bin/env bash
# Makes the guide's pictures of the windows again (src/ui/ayuda/imagenes, and imagenes_en for the
# English guide) with the capture tool,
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
# Each language's pictures from the same tools and tests, the interface in that language
# (VELUNOR_IDIOMA). The tests check the Spanish texts, so in English they report failures; their
# pictures are taken all the same, and a picture missing below says which one could not be.
for idioma in es en; do
  mkdir -p "$tmp/$idioma"
  VELUNOR_IDIOMA=$idioma QT_QPA_PLATFORM=offscreen "$build/tests/ui/velunor_capturas" \
    "$tmp/$idioma" >/dev/null
  # The plot, titration, prediction, supply-demand and sliders windows and the report's pages
  # (pdftoppm) are pictured by their own tests.
  for prueba in velunor_tests_grafica velunor_tests_titulacion velunor_tests_ensenanza \
    velunor_tests_oferta velunor_tests_deslizadores velunor_tests_informe_pdf; do
    if ! VELUNOR_IDIOMA=$idioma VELUNOR_CAPTURAS="$tmp/$idioma" QT_QPA_PLATFORM=offscreen \
      "$build/tests/ui/$prueba" >/dev/null 2>&1 && [[ $idioma == es ]]; then
      echo "$prueba falló" >&2
      exit 1
    fi
  done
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
for idioma in es en; do
  carpeta="$destino"
  [[ $idioma == en ]] && carpeta="${destino}_en"
  mkdir -p "$carpeta"
  for origen in "${!figuras[@]}"; do
    if [[ ! -f "$tmp/$idioma/$origen" ]]; then
      echo "Sin imagen en $idioma: $origen" >&2
      [[ $idioma == es ]] && exit 1
      continue
    fi
    # 8-bit palette and no metadata keep the pictures small and the same from run to run.
    convert "$tmp/$idioma/$origen" -resize '480x480>' -strip -colors 128 \
      "PNG8:$carpeta/${figuras[$origen]}"
  done
  ls -l "$carpeta"
done
