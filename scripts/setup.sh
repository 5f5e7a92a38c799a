#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program and the tests need.
# Safe to run twice: only missing packages are installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-translations-l10n    # Qt's own dialogs in Italian
  qt6-l10n-tools qt6-tools-dev   # lrelease, for the Qt texts Debian's translation lacks
  libbenchmark-dev
  libqpdf-dev              # finishes the card PDFs
  fonts-liberation fonts-dejavu-core
  xdg-utils poppler-utils
  libreoffice-calc-nogui   # a test opens the spreadsheet exports in it
  xvfb openbox x11-utils   # the desktop tests run on a real X server with a window manager
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
