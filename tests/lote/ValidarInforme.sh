#!/usr/bin/env bash
# The report pages velunor-batch writes for the example models, with every section the options
# can ask for, checked by HTML Tidy: no error and no warning. Exit 77 (skipped) without tidy.
set -euo pipefail
lote=$1
ejemplos=$2
if ! command -v tidy >/dev/null; then
  echo "tidy no está instalado (paquete tidy): no se valida el HTML"
  exit 77
fi
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
for modelo in ruta3 ruta9; do
  pagina="$carpeta/$modelo.html"
  "$lote" --iterations 3000 --steady-state --mca --theorems --titrate 1 --from 0.5 --to 2 \
    --points 5 --report "$pagina" "$ejemplos/$modelo.json" >/dev/null
  "$lote" --steady-state --scan 1:enzima --from 0.5 --to 2 --points 4 --scan2 2:Vmd --from2 1 \
    --to2 10 --points2 3 --report "$carpeta/${modelo}_barrido.html" "$ejemplos/$modelo.json" \
    >/dev/null
  "$lote" --steady-state --supply-demand B --vary 1 --factors 0.5,2 \
    --report "$carpeta/${modelo}_oferta.html" "$ejemplos/$modelo.json" >/dev/null
  for p in "$pagina" "$carpeta/${modelo}_barrido.html" "$carpeta/${modelo}_oferta.html"; do
    # -q: nothing but the problems; -e: no tidied output. Status 1 is a warning, 2 an error.
    if ! tidy -q -e "$p"; then
      echo "$(basename "$p"): el HTML no es válido"
      exit 1
    fi
    echo "$(basename "$p"): válido"
  done
done
