#!/usr/bin/env bash
# A first key under a real window manager: the program is started on its own Xvfb display with
# openbox, "3" and Enter are sent through the X test extension as a student types them, and the
# window must then hold a pathway of three steps: 70 * 3 + 470 pixels wide, with the red letter D
# of the fourth metabolite and no letter E.
#   TresEtapas.sh <path of the velunor executable>
# Exits 77 (skipped) when Xvfb, openbox, xdotool, xwininfo or ImageMagick is missing.
set -u

programa=${1:?falta la ruta del programa}
source "$(dirname "$0")/Escritorio.sh"

# The working table goes to a folder of its own.
XDG_DATA_HOME="$trabajo/datos" QT_QPA_PLATFORM=xcb "$programa" >"$trabajo/velunor.log" 2>&1 &
pids+=($!)
esperar 30 xdotool search --onlyvisible --name '^Velunor$' || fallo "la ventana no apareció"
ventana=$(xdotool search --onlyvisible --name '^Velunor$' | head -1)
xdotool windowactivate --sync "$ventana" >/dev/null 2>&1
sleep 1

ancho() {
  xwininfo -id "$ventana" | awk '/^ *Width:/ {print $2}'
}
echo "ancho al empezar: $(ancho)"

# What a student types first: the number of steps and Enter, into whatever holds the focus.
xdotool type --delay 80 3
xdotool key --delay 80 Return
esperar 20 test "$(ancho)" = 680 || fallo "ancho $(ancho) tras teclear 3 e Intro; se esperaba 680 (tres etapas)"

# Red pixels of the metabolite letters: D stands at x 385 of the client area, E would at 470.
sleep 0.5
import -window "$ventana" "$trabajo/ventana.png" || fallo "no se pudo capturar la ventana"
rojos() { # rojos X: red pixels in a band 40 wide from x, over the letters' height
  convert "$trabajo/ventana.png" -crop "40x120+$1+150" +repage txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\)[,)].*/\1 \2 \3/p' |
    awk '$1 > 180 && $2 < 80 && $3 < 80 {n++} END {print n + 0}'
}
d=$(rojos 385)
e=$(rojos 470)
[ -n "${VELUNOR_CAPTURA-}" ] && cp "$trabajo/ventana.png" "$VELUNOR_CAPTURA"
echo "ancho tras la entrada: $(ancho); píxeles rojos en D: $d, en E: $e"
[ "$d" -gt 20 ] || fallo "no se ve la letra D"
[ "$e" -eq 0 ] || fallo "se ve una quinta letra"
echo "OK: tres etapas"
