# Checks of an installed Lexigrid tree, shared by the install and the Debian package tests.
# Source it after check-common.sh, with LEXI_SOURCE_DIR and SCRATCH (a folder for its logs)
# set, then call check_installed_layout ROOT PREFIX: the files are looked for under ROOT/PREFIX,
# and the paths written into them must name PREFIX (where they will really be).

# The launcher's command for a prefix: quoted when the path holds a blank.
expected_exec() {
    case $1 in
        *" "*) echo "\"$1/bin/lexigrid\" %f" ;;
        *) echo "$1/bin/lexigrid %f" ;;
    esac
}

desktop_key() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

check_installed_layout() {
    local root=$1 prefix=$2
    local base=$root$prefix
    local program data desktop exec_line size png pages dictionaries

    for program in lexigrid lexidic; do
        [ -x "$base/bin/$program" ] || fail "bin/$program is not installed as a program"
    done

    desktop=$base/share/applications/lexigrid.desktop
    if [ -f "$desktop" ]; then
        # Hints (such as the one for several main categories) are fine; errors and warnings not.
        if ! desktop-file-validate "$desktop" > "$SCRATCH/validate.log" 2>&1 \
            || grep -qE ': (error|warning):' "$SCRATCH/validate.log"; then
            fail "desktop-file-validate: $(cat "$SCRATCH/validate.log")"
        fi
        exec_line=$(desktop_key "$desktop" Exec)
        [ "$exec_line" = "$(expected_exec "$prefix")" ] || fail "Exec is '$exec_line', not the installed program with %f"
        [ "$(desktop_key "$desktop" Path)" = "$prefix/share/lexigrid" ] || fail "Path does not name the folder of the default Dictions"
        [ "$(desktop_key "$desktop" Icon)" = lexigrid ] || fail "Icon is not lexigrid"
        desktop_key "$desktop" MimeType | tr ';' '\n' | grep -qx 'application/x-lexigrid-crossword' || fail "MimeType does not declare crossword files"
    else
        fail "share/applications/lexigrid.desktop is missing"
    fi

    # Software centres read the metainfo beside the launcher it names.
    local metainfo=$base/share/metainfo/org.example.lexigrid.metainfo.xml
    if [ -f "$metainfo" ]; then
        appstreamcli validate --no-net --no-color "$metainfo" > "$SCRATCH/appstream.log" 2>&1 \
            || fail "appstreamcli validate: $(cat "$SCRATCH/appstream.log")"
    else
        fail "share/metainfo/org.example.lexigrid.metainfo.xml is missing"
    fi

    cmp -s "$base/share/mime/packages/lexigrid-crossword.xml" "$LEXI_SOURCE_DIR/packaging/lexigrid-crossword.xml" \
        || fail "share/mime/packages/lexigrid-crossword.xml is missing or differs from the source"

    [ -f "$base/share/icons/hicolor/scalable/apps/lexigrid.svg" ] || fail "the scalable icon is missing"
    for size in 16 22 24 32 48 64 128 256; do
        png=$base/share/icons/hicolor/${size}x${size}/apps/lexigrid.png
        file -b "$png" 2>/dev/null | grep -q "PNG image data, $size x $size," || fail "no ${size}x${size} PNG icon"
    done

    for page in lexigrid lexidic; do
        pages=$base/share/man/man1/$page.1.gz
        if [ -f "$pages" ]; then
            # man reports roff mistakes on standard error; a clean page renders silently.
            LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$pages" > "$SCRATCH/$page.txt" 2> "$SCRATCH/$page.err" || fail "man cannot show $page.1"
            [ ! -s "$SCRATCH/$page.err" ] || fail "man warns about $page.1: $(cat "$SCRATCH/$page.err")"
            grep -q "^NAME" "$SCRATCH/$page.txt" || fail "$page.1 has no NAME section"
        else
            fail "share/man/man1/$page.1.gz is missing"
        fi
    done

    # The manual pages and the metainfo name the version the programs report (all three come
    # from the project's one version when the build is configured).
    local version
    version=$("$base/bin/lexidic" --version 2>/dev/null | sed -n 's/^lexidic (Lexigrid) //p')
    [ -n "$version" ] || fail "lexidic --version names no version"
    for page in lexigrid lexidic; do
        [ -f "$SCRATCH/$page.txt" ] && ! grep -q "Lexigrid $version" "$SCRATCH/$page.txt" \
            && fail "$page.1 does not name Lexigrid $version"
    done
    [ -f "$metainfo" ] && [ "$(xmllint --xpath 'string(//release/@version)' "$metainfo")" != "$version" ] \
        && fail "the metainfo's release is not $version"

    # The manual page of lexidic shows every command its usage names.
    if [ -x "$base/bin/lexidic" ] && [ -f "$SCRATCH/lexidic.txt" ]; then
        "$base/bin/lexidic" > "$SCRATCH/usage.out" 2> "$SCRATCH/usage.err"
        [ $? -eq 2 ] || fail "lexidic without a command does not exit with status 2"
        [ ! -s "$SCRATCH/usage.out" ] || fail "lexidic writes its usage to standard output"
        grep -oE 'lexidic [a-z]+' "$SCRATCH/usage.err" | sort -u > "$SCRATCH/commands.txt"
        [ -s "$SCRATCH/commands.txt" ] || fail "lexidic names no command in its usage"
        while read -r command; do
            grep -q "^ *$command\b" "$SCRATCH/lexidic.txt" || fail "lexidic.1 does not show '$command'"
        done < "$SCRATCH/commands.txt"
    fi

    # The manual: its first page, and every picture it shows beside it.
    manual=$base/share/doc/lexigrid/index.html
    if [ -f "$manual" ]; then
        grep -oE 'src="[^"]+"' "$manual" | sed 's/^src="//; s/"$//' | while read -r picture; do
            [ -f "$base/share/doc/lexigrid/$picture" ] || echo "$picture"
        done > "$SCRATCH/pictures.txt"
        [ ! -s "$SCRATCH/pictures.txt" ] || fail "the manual's pictures are missing: $(tr '\n' ' ' < "$SCRATCH/pictures.txt")"
    else
        fail "share/doc/lexigrid/index.html is missing"
    fi

    dictionaries=0
    data=$base/share/lexigrid/Dictions
    for dictionary in "$data"/*.dic; do
        [ -f "$dictionary" ] || continue
        dictionaries=$((dictionaries + 1))
        # A default dictionary is a real archive: the installed tool lists its word-length
        # members and expands every one of them, checksums and all.
        "$base/bin/lexidic" list "$dictionary" > "$SCRATCH/members.txt" 2>&1 || fail "lexidic cannot list $dictionary: $(head -n 3 "$SCRATCH/members.txt")"
        grep -qE '^[0-9]+\.dic'$'\t' "$SCRATCH/members.txt" || fail "$dictionary has no word-length members"
        cut -f 1 "$SCRATCH/members.txt" | while read -r member; do
            "$base/bin/lexidic" extract "$dictionary" "$member" > "$SCRATCH/member.txt" 2>&1 && [ -s "$SCRATCH/member.txt" ] \
                || echo "member $member of $dictionary does not expand: $(head -c 200 "$SCRATCH/member.txt")"
        done > "$SCRATCH/expand.txt"
        [ ! -s "$SCRATCH/expand.txt" ] || fail "$(cat "$SCRATCH/expand.txt")"
    done
    [ "$dictionaries" -ge 2 ] || fail "share/lexigrid/Dictions holds $dictionaries dictionaries, fewer than 2"
    grep -q 'OpenCorpora' "$base/share/doc/lexigrid/copyright" 2>/dev/null || fail "share/doc/lexigrid/copyright does not credit the lexicon"

    # Nothing else is installed: no test programs, benchmarks or build leftovers. The desktop's
    # caches (share/mime, mimeinfo.cache) are made by a real install and by Debian's triggers.
    (cd "$base" && find . -type f) | sed 's|^\./||' | grep -vE \
        -e '^bin/(lexigrid|lexidic)$' \
        -e '^share/applications/(lexigrid\.desktop|mimeinfo\.cache)$' \
        -e '^share/mime/' \
        -e '^share/metainfo/org\.example\.lexigrid\.metainfo\.xml$' \
        -e '^share/icons/hicolor/(scalable|[0-9]+x[0-9]+)/apps/lexigrid\.(svg|png)$' \
        -e '^share/man/man1/(lexigrid|lexidic)\.1\.gz$' \
        -e '^share/doc/lexigrid/[^/]+\.(html|png)$' \
        -e '^share/lexigrid/Dictions/[^/]+\.dic$' \
        -e '^share/doc/lexigrid/copyright$' > "$SCRATCH/stray.txt"
    [ ! -s "$SCRATCH/stray.txt" ] || fail "unexpected files installed: $(tr '\n' ' ' < "$SCRATCH/stray.txt")"
}
