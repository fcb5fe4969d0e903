#!/usr/bin/env bash
# Undo and the unsaved changes under a real window manager, with keys as a student presses them:
# a model opened from the command line, a Vmax changed in the kinetics dialog (the caption gets
# its "*"), Ctrl+Z (the "*" goes), Ctrl+G and Enter in the save dialog: the file saved holds the
# original Vmax. Then another change, and the close box: the question about the changes comes,
# Escape keeps the window, "&No guardar" ends the program.
#   DeshacerYGuardar.sh <velunor> <velunor-batch> <model.json whose first step has Vmd 10>
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xwininfo or ImageMagick is missing.
set -u

programa=${1:?falta la ruta del programa}
lote=${2:?falta la ruta de velunor-batch}
modelo=${3:?falta el modelo}
PANTALLA=1280x1024x24
source "$(dirname "$0")/Escritorio.sh"

cp "$modelo" "$trabajo/ruta3.json"
cd "$trabajo" || fallo "no hay carpeta de trabajo"
XDG_DATA_HOME="$trabajo/datos" QT_QPA_PLATFORM=xcb "$programa" ruta3.json >"$trabajo/velunor.log" 2>&1 &
pid=$!
pids+=($pid)
esperar 30 xdotool search --onlyvisible --name '^Velunor - ruta3.json$' ||
  fallo "la ventana con el modelo no apareció"
ventana=$(xdotool search --onlyvisible --name '^Velunor - ruta3.json$' | head -1)
xdotool windowactivate --sync "$ventana" >/dev/null 2>&1
sleep 1
titulo() { xdotool getwindowname "$ventana"; }
titulo_es() { [ "$(titulo)" = "$1" ]; }
ventanas() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
activa_es() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }

# "Vmax ->" of A = B: the kinetics dialog (Alt+I), Tab past the two lists, the old digits out,
# 7 typed, "&Aceptar" (Alt+A).
cambiar_vmax() {
  xdotool key --delay 150 alt+i
  esperar 20 activa_es 'Cinética' || fallo "no se abrió «Cinética»"
  sleep 0.5
  xdotool key --delay 150 Tab Tab End BackSpace BackSpace
  xdotool type --delay 100 7
  xdotool key --delay 150 alt+a
  esperar 20 test "$(ventanas '^Cinética$')" -eq 0 || fallo "«Cinética» no se cerró"
  esperar 20 activa_es "$(titulo)" || fallo "la ventana principal no volvió a estar activa"
}

cambiar_vmax
esperar 20 titulo_es 'Velunor - ruta3.json*' || fallo "título «$(titulo)» tras el cambio; falta el *"
xdotool key ctrl+z
esperar 20 titulo_es 'Velunor - ruta3.json' || fallo "título «$(titulo)» tras Ctrl+Z"

# The save dialog proposes ruta3.lin beside the model; Enter saves it.
xdotool key ctrl+g
esperar 20 activa_es 'Guardar Modelo' || fallo "no se abrió el diálogo de guardar"
sleep 0.5
xdotool key Return
esperar 20 test -s "$trabajo/ruta3.lin" || fallo "no se guardó ruta3.lin"
esperar 20 titulo_es 'Velunor - ruta3.lin' || fallo "título «$(titulo)» tras guardar"
"$lote" --save-as "$trabajo/leido.json" "$trabajo/ruta3.lin" >/dev/null || fallo "velunor-batch no leyó ruta3.lin"
vmd=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["steps"][0]["Vmd"])' "$trabajo/leido.json")
[ "$vmd" = "10.0" ] || [ "$vmd" = "10" ] || fallo "ruta3.lin guarda Vmax -> = $vmd; se esperaba el original, 10"

# Another change, and the close box: one question about the changes.
cambiar_vmax
esperar 20 titulo_es 'Velunor - ruta3.lin*' || fallo "título «$(titulo)» tras el segundo cambio"
xdotool key alt+F4
esperar 20 activa_es 'Velunor' || fallo "el cierre no preguntó nada"
[ -n "${VELUNOR_CAPTURA-}" ] && import -window root "$VELUNOR_CAPTURA"
xdotool key Escape
sleep 1
kill -0 "$pid" 2>/dev/null || fallo "Cancelar cerró el programa"
esperar 20 test "$(ventanas '^Velunor$')" -eq 0 || fallo "la pregunta sigue abierta tras Escape"
xdotool windowactivate --sync "$ventana" >/dev/null 2>&1
xdotool key alt+F4
esperar 20 activa_es 'Velunor' || fallo "el segundo cierre no preguntó nada"
xdotool key alt+n
esperar 20 sh -c "! kill -0 $pid 2>/dev/null" || fallo "«No guardar» no cerró el programa"
echo "OK: deshacer, guardar y la pregunta al cerrar"
