#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, only those that are missing.
set -euo pipefail

paquetes=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libjpeg62-turbo-dev nlohmann-json3-dev fonts-liberation2
  # the translations of the interface: lrelease at build time, lupdate in the tests
  qt6-l10n-tools qt6-tools-dev
  # the plot window; Qt Charts' CMake package needs Qt OpenGL's, which it does not pull in
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  libsbml5-dev
  # velunor-batch reads the translation documents with it
  libxml2-dev
  libgtest-dev libgmock-dev libbenchmark-dev pxlib-dev xvfb xauth
  # validates the report pages velunor-batch --report writes (a test only)
  tidy
  # the walk-through under a window manager
  openbox xdotool x11-utils imagemagick
  clang libclang-rt-14-dev clang-format
  # tests only: the report's PDF read back as text (pdftotext) and as pictures (pdftoppm)
  poppler-utils
  dpkg-dev desktop-file-utils shared-mime-info
)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan+=("$p")
  fi
done

if ((${#faltan[@]})); then
  echo "Instalando: ${faltan[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
