#!/usr/bin/env bash
# The crossword MIME package is well-formed XML, compiles into a MIME database without a
# complaint, and a desktop using that database knows crossword files by their first six bytes
# and by their extension, and nothing else for one.
# Usage: check-mime-type.sh SOURCE_DIR
set -u
source_dir=$1
xml=$source_dir/packaging/lexigrid-crossword.xml
SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
. "$source_dir/tests/packaging/check-common.sh"

xmllint --noout "$xml" || fail "xmllint rejects $xml"

# update-mime-database reports bad packages (wrong namespace, a match without an offset, ...)
# on standard error but still exits 0, so anything it says is a failure.
data=$SCRATCH/share
mkdir -p "$data/mime/packages"
cp "$xml" "$data/mime/packages/"
XDG_DATA_DIRS=$data XDG_DATA_HOME=$SCRATCH/home update-mime-database "$data/mime" 2> "$SCRATCH/compile.err" \
    || fail "update-mime-database failed"
[ ! -s "$SCRATCH/compile.err" ] || fail "update-mime-database: $(cat "$SCRATCH/compile.err")"

desktop_session "$data" "$SCRATCH/home"
# A 1 by 1 crossword holding a block cell, behind the given six bytes.
write_grid() {
    printf '%s\001\000\000\000\001\000\000\000\267' "$1" > "$2"
}
write_grid 'Lexi!0' "$SCRATCH/by-content"
printf 'only a name' > "$SCRATCH/by-name.crf"
write_grid 'Lexi!1' "$SCRATCH/other-version"
write_grid 'lexi!0' "$SCRATCH/other-case"
for sample in by-content by-name.crf; do
    type=$(content_type "$SCRATCH/$sample")
    [ "$type" = application/x-lexigrid-crossword ] || fail "$sample is taken for '$type'"
done
for sample in other-version other-case; do
    type=$(content_type "$SCRATCH/$sample")
    [ "$type" != application/x-lexigrid-crossword ] || fail "$sample is taken for a crossword"
done

finish "crossword MIME type"
