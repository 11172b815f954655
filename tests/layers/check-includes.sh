#!/usr/bin/env bash
# check-includes.sh SOURCE_DIR LAYERS_FILE
# Each line of LAYERS_FILE: a layer's folder, then the folders it may include (itself first).
# Prints every include of a project folder outside that list and fails when there is one.
set -euo pipefail
src=$1
layers=$2
bad=0
# The folder an include names: the two-level core folders, else the first component.
folder_of() {
  case "$1" in
    editor/core/*) echo editor/core ;;
    search/core/*) echo search/core ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}
while read -r folder allowed; do
  [ -n "$folder" ] || continue
  for file in "$src/$folder"/*.h "$src/$folder"/*.cpp; do
    [ -f "$file" ] || continue
    while IFS= read -r included; do
      target=$(folder_of "$included")
      # Only the project's own folders count; a name without a folder is the layer's own.
      [ -n "$target" ] && [ -d "$src/${included%%/*}" ] || continue
      case " $allowed " in
        *" $target "*) ;;
        *) echo "${file#"$src"/} includes $included: $folder may use only: $allowed"; bad=1 ;;
      esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done
done < "$layers"
if [ "$bad" -ne 0 ]; then
  exit 1
fi
echo "every include of a layer runs down"
