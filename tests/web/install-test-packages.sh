#!/bin/sh
# Installs the npm packages the tests use into the build folder: puppeteer-core, which drives
# Debian's chromium in the web page test, and an independent ipuz reader that checks what we
# read and write. Tools of the tests only: never committed, never a dependency of the program.
# Exits 77 (the tests are skipped) only when the npm registry cannot be reached at all.
set -eu
mkdir -p "$1"
dir=$(cd "$1" && pwd)
packages="puppeteer-core@24.40.0 @xwordly/xword-parser@1.0.5"
installed() {
  for package in $packages; do
    name=${package%@*}
    version=${package##*@}
    grep -qs "\"version\": \"$version\"" "$dir/node_modules/$name/package.json" || return 1
  done
}
installed && exit 0
if ! timeout 60 npm ping >/dev/null 2>&1; then
  echo "the npm registry cannot be reached: the tests' npm packages are not installed and their tests are skipped"
  exit 77
fi
cd "$dir"
# shellcheck disable=SC2086 # one word per package
timeout 600 npm install --no-audit --no-fund --no-save --loglevel=error $packages
installed
