#!/usr/bin/env bash
# Installs what is needed, builds, prepares the working folder run/ with the default
# dictionaries in run/Dictions, and starts Lexigrid there. A crossword file given as the
# first argument is opened at start-up.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
args=()
if [ $# -gt 0 ]; then
  args=("$(realpath -m -- "$1")")
fi
cd "$ROOT"
bash scripts/setup.sh
bash scripts/build.sh
mkdir -p run
if [ -x scripts/make-dictionaries.sh ] || [ -f scripts/make-dictionaries.sh ]; then
  bash scripts/make-dictionaries.sh build/tools/lexidic run/Dictions
fi
cd run
exec "$ROOT/build/app/lexigrid" "${args[@]}"
