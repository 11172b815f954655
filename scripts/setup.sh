#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lexigrid needs.
# Quick when everything is already there: apt is only asked for what is missing.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config ccache
  qt6-base-dev libgl-dev libicu-dev libsqlite3-dev
  qt6-svg-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  hunspell-ru mythes-ru lhasa libgweather-4-common
  fortunes-ru mueller7-dict stellarium-data tesseract-ocr tesseract-ocr-rus
  tesseract-ocr-ukr tesseract-ocr-bel tesseract-ocr-bul tesseract-ocr-srp tesseract-ocr-mkd
  wordnet-base
  dict-freedict-deu-rus dict-freedict-ell-rus dict-freedict-fra-rus dict-freedict-ita-rus
  dict-freedict-nld-rus dict-freedict-pol-rus dict-freedict-swe-rus
  poppler-utils chromium
  clang libclang-rt-14-dev
  dpkg-dev file desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin man-db appstream
)
# npm fetches the morphological lexicon (the npm package az) for the default dictionaries.
# A machine whose Node.js came from elsewhere already has its client; Debian's npm would
# conflict with that Node.js, so it is installed only where no npm is found.
command -v npm >/dev/null || PACKAGES+=(npm)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
