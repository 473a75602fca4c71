#!/usr/bin/env bash
# Installs the Debian 12 packages Fortavo needs to build, run and test, when missing.
set -euo pipefail
packages=(cmake ninja-build g++ mold qt6-base-dev qt6-base-dev-tools libbenchmark-dev
          fontconfig fonts-dejavu-core python3
          dpkg-dev file desktop-file-utils appstream libcsv-dev
          libqt6svg6 xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
