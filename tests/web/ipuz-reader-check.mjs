// Our ipuz as another program reads it: an independent ipuz reader from npm parses a
// hand-written ipuz file and the ipuz that lexigrid writes after importing it, and both give
// the same grid (size, blocks, solution letters, numbers) and the same clues.
// Usage: node ipuz-reader-check.mjs LEXIGRID FIXTURE.ipuz WORKDIR
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [lexigrid, fixture, workDir] = process.argv.slice(2);
// The package's CommonJS build misses a file of its own; its ES module build is whole.
const entry = path.resolve(workDir, "node_modules/@xwordly/xword-parser/dist/index.mjs");
if (!fs.existsSync(entry)) {
  console.log(`@xwordly/xword-parser is not installed in ${workDir}: skipped`);
  process.exit(77);
}
const reader = await import(pathToFileURL(entry).href);

const temp = fs.mkdtempSync(path.join(os.tmpdir(), "lexigrid-ipuz-"));
try {
  const written = path.join(temp, path.basename(fixture));
  execFileSync(lexigrid, ["--export", written, fixture], { stdio: ["ignore", "inherit", "inherit"] });
  const read = (file) => reader.parse(fs.readFileSync(file, "utf8"), { filename: path.basename(file) });
  const original = read(fixture);
  const ours = read(written);

  const cells = (p) => p.grid.cells.map((row) => row.map((c) => ({ black: c.isBlack, letter: c.solution ?? "", number: c.number ?? 0 })));
  assert.equal(ours.grid.width, original.grid.width);
  assert.equal(ours.grid.height, original.grid.height);
  assert.deepEqual(cells(ours), cells(original));
  const clues = (list) => list.map((c) => [c.number, c.text]);
  assert.deepEqual(clues(ours.clues.across), clues(original.clues.across));
  assert.deepEqual(clues(ours.clues.down), clues(original.clues.down));
  assert.ok(original.clues.across.length > 0 && original.clues.down.length > 0);
} finally {
  fs.rmSync(temp, { recursive: true, force: true });
}
console.log(`${path.basename(fixture)} reads the same from the file and from our ipuz`);
