# What the desktop tests share: the tools they need (exit 77, skipped, when one is missing), a
# work folder removed at the end with every process started, Xvfb on a free display with openbox,
# and retries. Sourced by the tests, with PANTALLA the screen (default 1024x768x24).
for herramienta in Xvfb openbox xdotool xwininfo xprop import convert; do
  if ! command -v "$herramienta" >/dev/null 2>&1; then
    echo "SKIP: falta $herramienta (paquetes xvfb openbox xdotool x11-utils imagemagick)"
    exit 77
  fi
done

trabajo=$(mktemp -d /tmp/velunor-escritorio.XXXXXX)
pids=()
terminar() {
  local p
  for p in "${pids[@]}"; do
    kill "$p" 2>/dev/null
  done
  for p in "${pids[@]}"; do
    wait "$p" 2>/dev/null
  done
  rm -rf "$trabajo"
}
trap terminar EXIT

fallo() {
  echo "FALLO: $*"
  local registro
  for registro in "$trabajo"/*.log; do
    [[ -s "$registro" ]] && { echo "--- $(basename "$registro")"; tail -20 "$registro"; }
  done
  exit 1
}

esperar() { # esperar SEGUNDOS ORDEN...: retries the command every 0.1 s
  local limite=$(($1 * 10))
  shift
  local i
  for ((i = 0; i < limite; ++i)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display and writes its number once it accepts clients. Two servers started
# at the same moment (the desktop tests run side by side) can pick the same number, and the later
# one then gives up at once ("server already running"): it is started again.
xvfb_listo() { grep -q . "$trabajo/display" || ! kill -0 "$xvfb" 2>/dev/null; }
for intento in 1 2 3 4 5; do
  : >"$trabajo/display"
  Xvfb -displayfd 3 -screen 0 "${PANTALLA:-1024x768x24}" -nolisten tcp 3>"$trabajo/display" \
    >>"$trabajo/xvfb.log" 2>&1 &
  xvfb=$!
  pids+=($xvfb)
  esperar 30 xvfb_listo
  grep -q . "$trabajo/display" && break
  sleep "0.$((RANDOM % 9 + 1))"
done
grep -q . "$trabajo/display" || fallo "Xvfb no arrancó"
export DISPLAY=:$(head -1 "$trabajo/display")

openbox --sm-disable >"$trabajo/openbox.log" 2>&1 &
pids+=($!)
# The limits are generous: on a machine busy with a build, starting can take seconds.
esperar 30 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
  fallo "openbox no arrancó"

