#!/usr/bin/env bash
# check-main-window-includes.sh SOURCE_DIR
# The main window's widgets and handlers are its own: other windows get what they need passed
# in and give results back. So no program file includes editor/uMain.h except the main window's
# own files (editor/uMain*.cpp) and app/, which creates the windows. Tests and benchmarks drive
# the window and may. Prints every other include and fails when there is one.
set -euo pipefail
src=$1
bad=0
while IFS= read -r file; do
  name=${file#"$src"/}
  case "$name" in
    editor/uMain*.cpp | app/* | tests/* | bench/* | build*/*) continue ;;
  esac
  echo "$name includes editor/uMain.h: only the main window's own files and app/ may"
  bad=1
done < <(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"editor/uMain\.h"' --include='*.cpp' --include='*.h' "$src" || true)
exit $bad
