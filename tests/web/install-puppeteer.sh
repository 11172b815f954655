#!/bin/sh
# Installs puppeteer-core, which drives Debian's chromium in the web page test, into the build
# folder. A tool of the tests only: never committed, never a dependency of the program.
# Exits 77 (the test is skipped) only when the npm registry cannot be reached at all.
set -eu
version=24.40.0
dir=$1
if [ -f "$dir/node_modules/puppeteer-core/package.json" ] &&
   grep -q "\"version\": \"$version\"" "$dir/node_modules/puppeteer-core/package.json"; then
  exit 0
fi
mkdir -p "$dir"
if ! timeout 60 npm ping >/dev/null 2>&1; then
  echo "the npm registry cannot be reached: puppeteer-core is not installed and the browser test is skipped"
  exit 77
fi
cd "$dir"
timeout 600 npm install --no-audit --no-fund --no-save --loglevel=error "puppeteer-core@$version"
