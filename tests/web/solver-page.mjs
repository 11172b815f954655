// The solver's web page in a real browser: exports a crossword with the built program, opens
// the page in Debian's chromium (headless, driven through puppeteer-core), types the whole
// solution (Latin keys for the first word, Cyrillic text for the rest), moves with arrows and
// Tab, checks a wrong letter, reloads to see the progress kept, and reveals letters.
// Usage: node solver-page.mjs LEXIGRID SOURCE.ipuz WORKDIR [SCREENSHOT.png]
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";

const [lexigrid, source, workDir, screenshot] = process.argv.slice(2);
const SKIP = 77;

let puppeteer;
try {
  puppeteer = createRequire(path.resolve(workDir, "package.json"))("puppeteer-core");
} catch (error) {
  console.log(`puppeteer-core is not installed in ${workDir}: skipped`);
  process.exit(SKIP);
}
const chromium = "/usr/bin/chromium";
assert.ok(fs.existsSync(chromium), "Debian's chromium is installed by scripts/setup.sh");

const temp = fs.mkdtempSync(path.join(os.tmpdir(), "lexigrid-web-"));
const page_file = path.join(temp, "кроссворд.html");
execFileSync(lexigrid, ["--export", page_file, source], { stdio: ["ignore", "inherit", "inherit"] });
const html = fs.readFileSync(page_file, "utf8");
assert.doesNotMatch(html, /\s(src|href)\s*=/i, "the page loads nothing from outside");

const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: path.join(temp, "profile"),
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync"],
});
const failures = [];
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 900, height: 560 });
  page.on("pageerror", (error) => failures.push(`script error: ${error.message}`));
  page.on("request", (request) => {
    if (!request.url().startsWith("file:")) failures.push(`request: ${request.url()}`);
  });
  await page.goto("file://" + page_file);

  const P = await page.evaluate(() => JSON.parse(document.getElementById("puzzle").textContent));
  const latinOf = Object.fromEntries(Object.entries(P.keys).map(([latin, letter]) => [letter, latin]));
  const shown = () => page.$$eval(".cell", (cells) => cells.map((c) => c.querySelector(".let").textContent));
  const classOf = (i) => page.$eval(`.cell[data-index="${i}"]`, (c) => c.className);
  const current = () => page.$eval(".cell.current", (c) => Number(c.dataset.index));
  const status = () => page.$eval("#status", (s) => s.textContent);
  const clickCell = (i) => page.click(`.cell[data-index="${i}"]`);
  const clickClue = (list, k) => page.click(`#${list} li:nth-child(${k + 1})`);
  const slotCells = (s, down) => Array.from({ length: s.len }, (_, k) => down ? (s.r + k) * P.cols + s.c : s.r * P.cols + s.c + k);

  assert.equal(await page.title(), path.basename(source, ".ipuz"), "the title is the crossword file's name");
  assert.equal(await page.$$eval("#across li", (l) => l.length), P.across.length);
  assert.equal(await page.$$eval("#down li", (l) => l.length), P.down.length);
  assert.match(await page.$eval("#across li", (l) => l.textContent), new RegExp(P.across[0].clue));

  // Type every word: the first with Latin keys on the keyboard, the others as Cyrillic text.
  let first = true;
  for (const [list, slots] of [["across", P.across], ["down", P.down]]) {
    for (let k = 0; k < slots.length; k++) {
      await clickClue(list, k);
      const cells = slotCells(slots[k], list === "down");
      assert.ok(cells.includes(await current()), "a clue's click selects a cell of its slot");
      assert.match(await classOf(cells.at(-1)), /inslot/);
      assert.match(await page.$eval(`#${list} li:nth-child(${k + 1})`, (l) => l.className), /active/);
      await clickCell(cells[0]);
      if ((await page.$eval("#current", (c) => c.textContent)).includes(list === "across" ? "по вертикали" : "по горизонтали"))
        await clickCell(cells[0]);
      for (const i of cells) {
        if (first) await page.keyboard.press(latinOf[P.cells[i]]);
        else await page.keyboard.sendCharacter(P.cells[i].toLowerCase());
      }
      first = false;
    }
  }
  const letters = await shown();
  P.cells.forEach((letter, i) => { if (letter !== "#") assert.equal(letters[i], letter, `cell ${i}`); });
  assert.equal(await status(), "Кроссворд решён!");

  // Arrows move through open cells and turn the slot; Tab goes to the next slot.
  await clickCell(0);
  await page.keyboard.press("ArrowRight");
  assert.equal(await current(), 1);
  await page.keyboard.press("ArrowDown");
  assert.equal(await current(), 1 + P.cols);
  assert.match(await page.$eval("#current", (c) => c.textContent), /по вертикали/);
  await page.keyboard.press("Tab");
  const activeAfterTab = await page.$$eval("li.active", (l) => l.map((x) => x.textContent));
  assert.equal(activeAfterTab.length, 1);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.notDeepEqual(await page.$$eval("li.active", (l) => l.map((x) => x.textContent)), activeAfterTab);

  // A wrong letter is marked by "Проверить" (letter, word, grid), and only it.
  const wrongCell = 0;
  const wrongLetter = P.cells[wrongCell] === "Ж" ? "Щ" : "Ж";
  await clickCell(wrongCell);
  await page.keyboard.sendCharacter(wrongLetter);
  assert.equal(await status(), "");
  for (const scope of ["cell", "word", "grid"]) {
    await clickCell(wrongCell);
    await page.click(`#check-${scope}`);
    assert.equal(await status(), "Неверных букв: 1", scope);
    assert.match(await classOf(wrongCell), /wrong/);
  }
  assert.equal((await page.$$(".cell.wrong")).length, 1);
  if (screenshot) {
    const clip = await page.evaluate(() => {
      const side = document.getElementById("side").getBoundingClientRect();
      return { x: 0, y: 0, width: Math.ceil(side.right + 16), height: Math.ceil(side.bottom + 16) };
    });
    await page.screenshot({ path: screenshot, clip });
  }

  // The progress is kept through a reload: the wrong letter and its mark too.
  await page.reload();
  const kept = await shown();
  assert.equal(kept[wrongCell], wrongLetter);
  P.cells.forEach((letter, i) => { if (letter !== "#" && i !== wrongCell) assert.equal(kept[i], letter, `kept cell ${i}`); });
  assert.match(await classOf(wrongCell), /wrong/);
  assert.notEqual(await status(), "Кроссворд решён!");

  // "Показать" puts the right letter in; a clean start shows the whole grid.
  await clickCell(wrongCell);
  await page.click("#reveal-cell");
  assert.equal((await shown())[wrongCell], P.cells[wrongCell]);
  assert.match(await classOf(wrongCell), /revealed/);
  assert.equal(await status(), "Кроссворд решён!");
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  assert.ok((await shown()).every((l) => l === ""), "a cleared store starts empty");
  await clickClue("across", 0);
  await page.click("#reveal-word");
  const word = await shown();
  slotCells(P.across[0], false).forEach((i) => assert.equal(word[i], P.cells[i]));
  await page.click("#reveal-grid");
  const all = await shown();
  P.cells.forEach((letter, i) => { if (letter !== "#") assert.equal(all[i], letter); });
  assert.equal(await status(), "Кроссворд решён!");
} finally {
  await browser.close();
  fs.rmSync(temp, { recursive: true, force: true });
}
assert.deepEqual(failures, []);
console.log("the solver's page works in chromium");
