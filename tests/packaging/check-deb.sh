#!/usr/bin/env bash
# `cpack -G DEB` makes one lexigrid_VERSION_ARCH.deb: its fields are ours, its dependencies come
# from dpkg-shlibdeps and name real packages, every file lies under /usr and belongs to root,
# and unpacked with dpkg -x into a scratch root it holds the installed layout under /usr.
# Usage: check-deb.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
export LEXI_SOURCE_DIR=$2
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
. "$LEXI_SOURCE_DIR/tests/packaging/check-common.sh"
. "$LEXI_SOURCE_DIR/tests/packaging/installed-layout.sh"

if ! (cd "$build" && cpack -G DEB -B "$SCRATCH/out") > "$SCRATCH/cpack.log" 2>&1; then
    cat "$SCRATCH/cpack.log"
    fail "cpack -G DEB failed"
    finish "Debian package"
fi
debs=("$SCRATCH"/out/lexigrid_*_"$(dpkg --print-architecture)".deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    ls "$SCRATCH/out"
    fail "cpack did not make exactly one lexigrid_VERSION_ARCH.deb"
    finish "Debian package"
fi
deb=${debs[0]}

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = lexigrid ] || fail "Package is '$(field Package)'"
[ "$(field Maintainer)" = "Lexigrid team <authors@lexigrid.example.org>" ] || fail "Maintainer is '$(field Maintainer)'"
for name in Version Section Description; do
    [ -n "$(field "$name")" ] || fail "the package has no $name"
done
field Description | awk 'length($0) > 80 { bad = 1 } END { exit bad }' \
    || fail "the description has lines longer than 80 characters"

# The libraries the programs link come in through dpkg-shlibdeps; Qt's window-system plugin,
# loaded at run time, is named by hand. Every dependency is a package this machine, which built
# and runs the programs, has installed.
depends=$(field Depends)
for needed in 'libc6' 'libstdc\+\+6' 'libqt6core6' 'libqt6widgets6' 'libicu[0-9]+' 'qt6-qpa-plugins'; do
    echo "$depends" | tr ',' '\n' | grep -qE "^ *$needed( |$)" || fail "Depends lacks $needed: $depends"
done
echo "$depends" | tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//' | while read -r package; do
    dpkg-query -W "$package" > /dev/null 2>&1 || echo "Depends names $package, which is not installed here"
done > "$SCRATCH/unknown.txt"
[ ! -s "$SCRATCH/unknown.txt" ] || fail "$(cat "$SCRATCH/unknown.txt")"

dpkg-deb -c "$deb" > "$SCRATCH/contents.txt" || fail "dpkg-deb cannot list the package"
awk '$6 !~ /^\.\/(usr\/.*)?$/ { print $6 }' "$SCRATCH/contents.txt" > "$SCRATCH/outside.txt"
[ ! -s "$SCRATCH/outside.txt" ] || fail "files outside /usr: $(tr '\n' ' ' < "$SCRATCH/outside.txt")"
awk '$2 != "root/root" { print $6 }' "$SCRATCH/contents.txt" > "$SCRATCH/owners.txt"
[ ! -s "$SCRATCH/owners.txt" ] || fail "files not owned by root: $(tr '\n' ' ' < "$SCRATCH/owners.txt")"

mkdir -p "$SCRATCH/root"
dpkg -x "$deb" "$SCRATCH/root" || fail "dpkg -x cannot unpack the package"
check_installed_layout "$SCRATCH/root" /usr

finish "Debian package $(basename "$deb")"
