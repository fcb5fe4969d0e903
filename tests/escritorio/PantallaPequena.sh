#!/usr/bin/env bash
# A small screen under a real window manager: at the start state, and then with a nine-step model
# (a window 1100 pixels wide by itself), the window must keep its whole frame (close box and title
# bar included) on the screen and scroll the pathway inside; "800x600" then keeps it within the screen's top-left 800 x 600 pixels, and "P&redet."
# gives it back the whole screen's width.
#   PantallaPequena.sh <path of the velunor executable> <ruta9.json>
# PANTALLA sets the screen (default 1024x768x24). Exits 77 (skipped) when a tool is missing.
set -u

programa=${1:?falta la ruta del programa}
modelo=${2:?falta el modelo de nueve etapas}
source "$(dirname "$0")/Escritorio.sh"

pantalla=${PANTALLA:-1024x768x24}
ancho_pantalla=${pantalla%%x*}
resto=${pantalla#*x}
alto_pantalla=${resto%%x*}

# The frame: the client area from xwininfo, the window manager's borders from _NET_FRAME_EXTENTS.
marco() { # prints left top right bottom of the whole frame
  local x y w h
  x=$(xwininfo -id "$ventana" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$ventana" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$ventana" | awk '/^ *Width:/ {print $2}')
  h=$(xwininfo -id "$ventana" | awk '/^ *Height:/ {print $2}')
  read -r l r t b < <(xprop -id "$ventana" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}
dentro() { # dentro WIDTH HEIGHT: the whole frame within the screen's top-left WIDTH x HEIGHT
  local izq arr der aba
  read -r izq arr der aba < <(marco)
  [ "$izq" -ge 0 ] && [ "$arr" -ge 0 ] && [ "$der" -le "$1" ] && [ "$aba" -le "$2" ]
}
cliente() {
  xwininfo -id "$ventana" | awk '/^ *Width:/ {print $2}'
}

arrancar() { # arrancar [MODEL]: the program started, its window in $ventana
  XDG_DATA_HOME="$trabajo/datos" XDG_CONFIG_HOME="$trabajo/config" QT_QPA_PLATFORM=xcb \
    "$programa" "$@" >>"$trabajo/velunor.log" 2>&1 &
  pids+=($!)
  local nombre='^Velunor$'
  [ $# -gt 0 ] && nombre='^Velunor - '
  esperar 30 xdotool search --onlyvisible --name "$nombre" || fallo "la ventana no apareció"
  ventana=$(xdotool search --onlyvisible --name "$nombre" | head -1)
  xdotool windowactivate --sync "$ventana" >/dev/null 2>&1
  sleep 1
}

# The start state: the window was sized before the window manager framed it.
arrancar
echo "marco al empezar: $(marco) en ${ancho_pantalla}x${alto_pantalla}"
esperar 20 dentro "$ancho_pantalla" "$alto_pantalla" || fallo "al empezar sale de la pantalla: $(marco)"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null
unset 'pids[-1]'

arrancar "$modelo"
echo "marco con nueve etapas: $(marco) en ${ancho_pantalla}x${alto_pantalla}"
esperar 20 dentro "$ancho_pantalla" "$alto_pantalla" || fallo "la ventana sale de la pantalla: $(marco)"
if [ "$ancho_pantalla" -lt 1100 ]; then
  [ "$(cliente)" -lt 1100 ] || fallo "ancho $(cliente): la ventana no se ajustó a la pantalla"
fi

# "800x600" covers rows 3 to 28 of the client area below the menu bar, columns 147 to 222: row 35
# of the window is on it for any menu bar from 8 to 32 pixels high.
xdotool mousemove --window "$ventana" 185 35 click 1
esperar 20 dentro 800 600 || fallo "800x600 no deja la ventana en 800 x 600: $(marco)"
[ -n "${VELUNOR_CAPTURA-}" ] && import -window root "$VELUNOR_CAPTURA"
echo "marco tras 800x600: $(marco)"

# "P&redet." by its accelerator.
xdotool key --delay 80 alt+r
if [ "$ancho_pantalla" -gt 800 ]; then
  esperar 20 test "$(cliente)" -gt 800 || fallo "Predet. no devolvió el ancho: $(cliente)"
fi
esperar 20 dentro "$ancho_pantalla" "$alto_pantalla" || fallo "tras Predet. sale de la pantalla: $(marco)"
echo "marco tras Predet.: $(marco)"
echo "OK: la ventana cabe en la pantalla"
