# Shared by the packaging checks: each failed check prints one line and counts in $failures;
# a check script ends with `finish`, which fails the test if any check failed.
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed: $1"
}

# The environment of a desktop session whose only data folder is $1 and whose other XDG
# folders are the empty folder $2: what gio finds there comes from the tree under test.
desktop_session() {
    local data=$1 home=$2
    mkdir -p "$home"
    desktop_env=(env -i "PATH=$PATH" "HOME=$home" LANG=C.UTF-8 "XDG_DATA_HOME=$home"
        "XDG_CONFIG_HOME=$home" "XDG_CONFIG_DIRS=$home" "XDG_DATA_DIRS=$data")
}

# Prints the MIME type a desktop session (desktop_env) gives the file $1.
content_type() {
    "${desktop_env[@]}" gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
