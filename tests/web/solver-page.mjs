// The solver's web page in a real browser: exports a crossword with the built program, opens
// the page in Debian's chromium (headless, driven through puppeteer-core), types the whole
// solution (Latin keys for the first word, Cyrillic text for the rest), moves with arrows and
// Tab, checks a wrong letter, reloads to see the progress kept, and reveals letters, which
// never count as solving. Then a 15x15 at a phone's 360 px and a desktop's 1280 px: the whole
// grid on the screen, the lists under it or beside it; and the ARIA grid a screen reader reads.
// Usage: node solver-page.mjs LEXIGRID SOURCE.ipuz WORKDIR [SCREENSHOT.png]
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { assertChromium, chromium, puppeteerOrSkip } from "./browser-or-skip.mjs";

const [lexigrid, source, workDir, screenshot] = process.argv.slice(2);
const puppeteer = puppeteerOrSkip(workDir);
assertChromium();

const temp = fs.mkdtempSync(path.join(os.tmpdir(), "lexigrid-web-"));
// The source with a title, an author and one slot left without its clue.
const puzzle = JSON.parse(fs.readFileSync(source, "utf8"));
puzzle.title = "Проба для браузера";
puzzle.author = "Иван Петров";
const unclued = puzzle.clues.Down.length - 1;
puzzle.clues.Down[unclued][1] = "";
const source_file = path.join(temp, "кроссворд.ipuz");
fs.writeFileSync(source_file, JSON.stringify(puzzle));
const page_file = path.join(temp, "кроссворд.html");
execFileSync(lexigrid, ["--export", page_file, source_file], { stdio: ["ignore", "ignore", "ignore"] });

// A 15x15 of open cells, every row and column one word.
const side15 = 15;
const letters15 = "АБВГДЕЖЗИКЛМНОП";
const big = {
  version: "http://ipuz.org/v2", kind: ["http://ipuz.org/crossword#1"], title: "Большой",
  dimensions: { width: side15, height: side15 },
  puzzle: Array.from({ length: side15 }, (_, r) => Array.from({ length: side15 }, (_, c) => (r === 0 ? c + 1 : c === 0 ? side15 + r : 0))),
  solution: Array.from({ length: side15 }, (_, r) => Array.from({ length: side15 }, (_, c) => letters15[(r + c) % side15])),
  clues: {
    Across: Array.from({ length: side15 }, (_, r) => [r === 0 ? 1 : side15 + r, `Строка ${r + 1}`]),
    Down: Array.from({ length: side15 }, (_, c) => [c + 1, `Столбец ${c + 1}`]),
  },
};
fs.writeFileSync(path.join(temp, "big.ipuz"), JSON.stringify(big));
const big_file = path.join(temp, "big.html");
execFileSync(lexigrid, ["--export", big_file, path.join(temp, "big.ipuz")], { stdio: ["ignore", "ignore", "ignore"] });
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

  assert.equal(await page.title(), "Проба для браузера", "the title is the crossword's own");
  assert.equal(await page.$eval("h1", (h) => h.textContent), "Проба для браузера");
  assert.equal(await page.$eval("#byline", (b) => b.textContent), "Иван Петров");
  assert.equal(await page.$$eval("#across li", (l) => l.length), P.across.length);
  assert.equal(await page.$$eval("#down li", (l) => l.length), P.down.length);
  assert.match(await page.$eval("#across li", (l) => l.textContent), new RegExp(P.across[0].clue));
  // A slot without a clue shows its number alone, no dash.
  assert.equal(await page.$eval(`#down li:nth-child(${unclued + 1})`, (l) => l.textContent), `${P.down[unclued].n}.`);
  await clickClue("down", unclued);
  assert.equal(await page.$eval("#current", (c) => c.textContent), `${P.down[unclued].n} по вертикали`);
  assert.ok(!(await page.$eval("body", (b) => b.textContent)).includes("—"), "no dash anywhere");

  // The ARIA grid: rows of cells, each named by its place, number, letter and clues.
  assert.equal(await page.$eval("#grid", (g) => g.getAttribute("role")), "grid");
  assert.equal((await page.$$("#grid > [role=row]")).length, P.rows);
  assert.equal((await page.$$("#grid [role=row] > [role=gridcell]")).length, P.cols * P.rows);
  const label = (i) => page.$eval(`.cell[data-index="${i}"]`, (c) => c.getAttribute("aria-label"));
  const firstLabel = await label(0);
  for (const part of ["ряд 1, столбец 1", "номер 1", "пусто", `1 по горизонтали: ${P.across[0].clue}`, `1 по вертикали: ${P.down[0].clue}`])
    assert.ok(firstLabel.includes(part), `${part} in ${firstLabel}`);
  const block = P.cells.indexOf("#");
  assert.match(await label(block), /чёрная клетка/);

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
  assert.equal(await status(), "Кроссворд решён!", "typed by the solver");
  assert.match(await label(0), new RegExp(`буква ${P.cells[0]}`));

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

  // "Показать" puts the right letter in, and the grid is full but not solved by the solver; a
  // clean start shows the whole grid.
  await clickCell(wrongCell);
  await page.click("#reveal-cell");
  assert.equal((await shown())[wrongCell], P.cells[wrongCell]);
  assert.match(await classOf(wrongCell), /revealed/);
  assert.equal(await status(), "Сетка заполнена; открыто букв: 1");
  await page.click("#check-grid");
  assert.equal(await status(), "Сетка заполнена; открыто букв: 1");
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
  assert.notEqual(await status(), "Кроссворд решён!", "a revealed grid is not solved");
  assert.match(await status(), /^Сетка заполнена; открыто букв: \d+$/);

  // A 15x15 on a phone and on a desktop: every cell on the screen, nothing wider than it.
  await page.goto("file://" + big_file);
  for (const [width, phone] of [[360, true], [1280, false]]) {
    await page.setViewport({ width, height: 800 });
    const box = await page.evaluate(() => {
      const rect = (el) => el.getBoundingClientRect().toJSON();
      const cells = Array.from(document.querySelectorAll(".cell")).map(rect);
      return { grid: rect(document.getElementById("grid")), side: rect(document.getElementById("side")),
               cells, scroll: document.documentElement.scrollWidth, inner: window.innerWidth };
    });
    const where = `${width} px`;
    assert.equal(box.cells.length, side15 * side15, where);
    assert.ok(box.scroll <= box.inner, `${where}: the page is ${box.scroll} px wide`);
    assert.ok(box.cells.every((c) => c.left >= 0 && c.right <= box.inner), `${where}: a cell off the screen`);
    assert.ok(box.cells[0].width >= 18, `${where}: cells of ${box.cells[0].width} px`);
    if (phone) assert.ok(box.side.top >= box.grid.bottom - 1, `${where}: the lists stand under the grid`);
    else {
      assert.equal(Math.round(box.cells[0].width), 40, where);
      assert.ok(box.side.left >= box.grid.right, `${where}: the lists stand beside the grid`);
    }
    if (screenshot) await page.screenshot({ path: screenshot.replace(/\.png$/, `-${width}.png`), fullPage: true });
  }
} finally {
  await browser.close();
  fs.rmSync(temp, { recursive: true, force: true });
}
assert.deepEqual(failures, []);
console.log("the solver's page works in chromium");
