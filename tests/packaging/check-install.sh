#!/usr/bin/env bash
# `cmake --install` of the build into scratch prefixes (one with a blank in its path) gives the
# usual layout, and a desktop that reads the installed tree opens crossword files with Lexigrid.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
export LEXI_SOURCE_DIR=$2
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
. "$LEXI_SOURCE_DIR/tests/packaging/check-common.sh"
. "$LEXI_SOURCE_DIR/tests/packaging/installed-layout.sh"

for prefix in "$SCRATCH/usr" "$SCRATCH/with blank"; do
    if cmake --install "$build" --prefix "$prefix" > "$SCRATCH/install.log" 2>&1; then
        check_installed_layout "" "$prefix"
    else
        cat "$SCRATCH/install.log"
        fail "cmake --install --prefix '$prefix' failed"
    fi
done

# The install refreshed the launcher and MIME caches of its prefix: a desktop whose only data
# folder is that prefix's share opens crossword files with Lexigrid.
desktop_session "$SCRATCH/usr/share" "$SCRATCH/home"
"${desktop_env[@]}" gio mime application/x-lexigrid-crossword > "$SCRATCH/handlers.txt" 2>&1
grep -q 'Default application for .*: lexigrid.desktop' "$SCRATCH/handlers.txt" \
    || fail "crossword files do not open with lexigrid.desktop: $(cat "$SCRATCH/handlers.txt")"

finish "installed layout"
