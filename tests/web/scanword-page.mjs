// A сканворд's solver page in a real browser: exports an arrowword with the built program,
// opens the page in Debian's chromium (headless, through puppeteer-core) and checks what a
// solver sees and does: the clue cells hold their clues, each inside its cell at a readable
// size; an arrow for every clue points into the cell of its answer's first letter; the
// picture is shown over its block; a click on a clue selects its word and shows the clue;
// typed letters fill the word; the whole grid typed is solved, and a wrong letter is found.
// Usage: node scanword-page.mjs LEXIGRID SOURCE.ipuz WORKDIR [SCREENSHOT.png]
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

import { assertChromium, chromium, puppeteerOrSkip } from "./browser-or-skip.mjs";

const [lexigrid, source, workDir, screenshot] = process.argv.slice(2);
const puppeteer = puppeteerOrSkip(workDir);
assertChromium();

const temp = fs.mkdtempSync(path.join(os.tmpdir(), "lexigrid-scan-"));
const pageFile = path.join(temp, "сканворд.html");
execFileSync(lexigrid, ["--export", pageFile, source], { stdio: ["ignore", "inherit", "inherit"] });
const html = fs.readFileSync(pageFile, "utf8");
assert.doesNotMatch(html, /https?:/i, "the page names no address");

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
    if (!request.url().startsWith("file:") && !request.url().startsWith("data:")) failures.push(`request: ${request.url()}`);
  });
  await page.goto("file://" + pageFile);
  const P = await page.evaluate(() => JSON.parse(document.getElementById("puzzle").textContent));
  assert.ok(P.scan, "the page carries the сканворд");
  const W = P.cols;

  // Every clue in its own cell, whole, at a size a solver reads.
  const boxes = await page.$$eval(".cluetext", (all) => all.map((box) => {
    const cell = box.closest(".cell").getBoundingClientRect();
    const r = box.getBoundingClientRect();
    return { i: Number(box.closest(".cell").dataset.index), text: box.textContent,
             inside: r.left >= cell.left && r.right <= cell.right && r.top >= cell.top && r.bottom <= cell.bottom,
             fits: box.scrollHeight <= box.clientHeight && box.scrollWidth <= box.clientWidth,
             size: parseFloat(getComputedStyle(box).fontSize) };
  }));
  // The clues in the data's order (clue cells column by column) and in the page's (row by row).
  const clues = P.scan.clueCells.flatMap((cell) => cell.clues.map((clue) => ({ i: cell.i, clue })));
  const inPage = [...clues].sort((a, b) => a.i - b.i);
  assert.equal(boxes.length, clues.length);
  boxes.forEach((box, k) => {
    assert.equal(box.i, inPage[k].i);
    assert.equal(box.text.replaceAll("\u00ad", ""), inPage[k].clue.text.replaceAll("\u00ad", ""));
    assert.ok(box.inside && box.fits, `the clue "${box.text}" fits its cell`);
    assert.ok(box.size >= 8, `the clue "${box.text}" is ${box.size}px`);
  });

  // An arrow head for every clue, its tip inside the first letter's cell.
  const tips = await page.$$eval("svg.arrows polygon", (heads) => heads.map((head) => {
    const box = head.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }));
  assert.equal(tips.length, clues.length);
  for (let k = 0; k < clues.length; k++) {
    const word = clues[k].clue.word;
    const slot = (word.d === 0 ? P.across : P.down).find((s) => s.n === word.n);
    const cell = await page.$eval(`.cell[data-index="${slot.r * W + slot.c}"]`, (c) => {
      const r = c.getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
    });
    assert.ok(tips[k].x >= cell.left && tips[k].x <= cell.right && tips[k].y >= cell.top && tips[k].y <= cell.bottom,
              `the arrow of clue ${k} points into its first letter`);
  }

  // The picture over its block, its image loaded.
  const picture = await page.$eval("img.picture", (img) => ({ loaded: img.complete && img.naturalWidth > 0 }));
  assert.ok(picture.loaded, "the picture is shown");

  // A click on a clue selects its word; typing fills it; the whole grid typed is solved.
  const status = () => page.$eval("#status", (s) => s.textContent);
  for (let k = 0; k < inPage.length; k++) {
    const word = inPage[k].clue.word;
    const slot = (word.d === 0 ? P.across : P.down).find((s) => s.n === word.n);
    await page.evaluate((n) => {
      const box = document.querySelectorAll(".cluetext")[n];
      box.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, cancelable: true }));
    }, k);
    assert.equal(await page.$eval("#current", (c) => c.textContent), slot.clue);
    const cells = Array.from({ length: slot.len }, (_, j) => word.d === 0 ? slot.r * W + slot.c + j : (slot.r + j) * W + slot.c);
    assert.equal(await page.$eval(".cell.current", (c) => Number(c.dataset.index)), cells[0]);
    for (const i of cells) await page.keyboard.sendCharacter(P.cells[i].toLowerCase());
  }
  assert.equal(await status(), "Кроссворд решён!");
  if (screenshot) await page.screenshot({ path: screenshot });

  const letter = P.scan.clueCells.length ? P.across[0].r * W + P.across[0].c : 0;
  await page.click(`.cell[data-index="${letter}"]`);
  await page.keyboard.sendCharacter(P.cells[letter] === "Ж" ? "щ" : "ж");
  await page.click("#check-grid");
  assert.equal(await status(), "Неверных букв: 1");
} finally {
  await browser.close();
  fs.rmSync(temp, { recursive: true, force: true });
}
assert.deepEqual(failures, []);
console.log("the сканворд's solver page works in chromium");
