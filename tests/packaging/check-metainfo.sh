#!/usr/bin/env bash
# The AppStream metainfo that software centres read passes appstreamcli's strictest offline
# check, launches the program's desktop entry, and its screenshot is the picture kept beside
# it (a small PNG), since AppStream takes screenshots only as web addresses.
# Usage: check-metainfo.sh SOURCE_DIR METAINFO (the file as configured, with the version in it)
set -u
source_dir=$1
xml=$2
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
. "$source_dir/tests/packaging/check-common.sh"

command -v appstreamcli >/dev/null || fail "appstreamcli is missing (Debian package appstream)"
# Pedantic hints count too: the file is small enough to keep clean.
appstreamcli validate --no-net --pedantic --no-color "$xml" > "$SCRATCH/validate.log" 2>&1 \
    || fail "appstreamcli validate: $(cat "$SCRATCH/validate.log")"
grep -qE '^[EWIP]: ' "$SCRATCH/validate.log" && fail "appstreamcli validate: $(cat "$SCRATCH/validate.log")"

launchable=$(xmllint --xpath 'string(//launchable[@type="desktop-id"])' "$xml")
[ "$launchable" = lexigrid.desktop ] || fail "launchable is '$launchable', not lexigrid.desktop"
[ -f "$source_dir/packaging/${launchable}.in" ] || fail "no desktop entry packaging/${launchable}.in"

url=$(xmllint --xpath 'string(//screenshot[@type="default"]/image)' "$xml")
case $url in https://*) ;; *) fail "the screenshot '$url' is no https address" ;; esac
picture=$source_dir/packaging/screenshots/$(basename "$url")
if [ -f "$picture" ]; then
    file -b "$picture" | grep -q '^PNG image data' || fail "$picture is no PNG picture"
    [ "$(stat -c %s "$picture")" -le 200000 ] || fail "$picture is larger than 200 KB"
else
    fail "the screenshot $(basename "$url") is not kept in packaging/screenshots"
fi

finish "AppStream metainfo"
