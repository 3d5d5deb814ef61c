#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need;
# only the missing ones, with one 'apt-get update' first.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  # database: Firebird 3 embedded (no server process) and its Qt driver
  libqt6sql6-ibase libfbclient2 firebird3.0-server-core firebird3.0-utils firebird-dev
  # documents: the embedded browser, its channel to C++ and the PDF preview
  qt6-webengine-dev qt6-webchannel-dev qt6-pdf-dev
  # exports: HTML to PDF, HTML to Word; pdftotext for the tests of exports
  wkhtmltopdf libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils
  # Excel workbooks: .xls reader, .xlsx (zip) reader, templates written at build time
  libfreexl-dev libzip-dev libxlsxwriter-dev
  # fonts with Polish letters for windows and printed output
  fonts-dejavu-core
  # Polish time for dates and day counts
  tzdata
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
