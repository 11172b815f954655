// What both browser tests need before they start: puppeteer-core from the test folder's own
// npm install (the test is skipped, status 77, where it is not installed) and Debian's chromium.
import assert from "node:assert/strict";
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

export const chromium = "/usr/bin/chromium";

export function puppeteerOrSkip(workDir) {
  try {
    return createRequire(path.resolve(workDir, "package.json"))("puppeteer-core");
  } catch (error) {
    console.log(`puppeteer-core is not installed in ${workDir}: skipped`);
    process.exit(77);
  }
}

export function assertChromium() {
  assert.ok(fs.existsSync(chromium), "Debian's chromium is installed by scripts/setup.sh");
}
