#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, only those that are missing.
set -euo pipefail

paquetes=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-translations-l10n libjpeg62-turbo-dev nlohmann-json3-dev fonts-liberation2
  libsbml5-dev
  libgtest-dev libgmock-dev libbenchmark-dev pxlib-dev xvfb xauth
  clang libclang-rt-14-dev clang-format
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
