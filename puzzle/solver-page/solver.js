"use strict";
(function () {
  var P = JSON.parse(document.getElementById("puzzle").textContent);
  var W = P.cols, H = P.rows, N = W * H;
  var LETTER = /^[А-ЯЁ]$/;
  var gridEl = document.getElementById("grid");
  var entry = document.getElementById("entry");
  var statusEl = document.getElementById("status");
  var currentEl = document.getElementById("current");
  var entries = [], marks = [], cellEls = [], letterEls = [];
  var DIRS = [" по горизонтали", " по вертикали"];
  var slots = [], slotAt = [[], []];
  var cur = -1, dir = 0;

  function open(i) { return P.cells[i] !== "#"; }

  function load() {
    var saved = null;
    try { saved = JSON.parse(localStorage.getItem(P.store) || "null"); } catch (e) { saved = null; }
    for (var i = 0; i < N; i++) {
      var e = saved && Array.isArray(saved.entries) ? saved.entries[i] : "";
      var m = saved && Array.isArray(saved.marks) ? saved.marks[i] : "";
      entries[i] = open(i) && typeof e === "string" && LETTER.test(e) ? e : "";
      marks[i] = entries[i] && (m === "wrong" || m === "revealed") ? m : "";
    }
  }

  function save() {
    try { localStorage.setItem(P.store, JSON.stringify({ entries: entries, marks: marks })); } catch (e) { }
  }

  function buildSlots(list, d) {
    var ol = document.getElementById(d === 0 ? "across" : "down");
    list.forEach(function (s) {
      var slot = { d: d, n: s.n, clue: s.clue, cells: [] };
      for (var k = 0; k < s.len; k++)
        slot.cells.push(d === 0 ? s.r * W + s.c + k : (s.r + k) * W + s.c);
      slot.cells.forEach(function (i) { slotAt[d][i] = slots.length; });
      var li = document.createElement("li");
      var b = document.createElement("b");
      b.textContent = s.n + ".";
      li.appendChild(b);
      // A slot without a clue shows its number alone: the export has told the author.
      if (s.clue) li.appendChild(document.createTextNode(" " + s.clue));
      li.addEventListener("click", function () { selectSlot(slots.indexOf(slot)); });
      slot.li = li;
      ol.appendChild(li);
      slots.push(slot);
    });
  }

  // The grid is rows of cells for screen readers (an ARIA grid); the style sheet sizes the
  // cells from the screen's width and the column count.
  function buildGrid() {
    gridEl.style.setProperty("--cols", W);
    gridEl.setAttribute("aria-rowcount", H);
    gridEl.setAttribute("aria-colcount", W);
    var row = null;
    for (var i = 0; i < N; i++) {
      if (i % W === 0) {
        row = document.createElement("div");
        row.className = "row";
        row.setAttribute("role", "row");
        gridEl.appendChild(row);
      }
      var cell = document.createElement("div");
      cell.className = open(i) ? "cell" : "cell block";
      cell.dataset.index = i;
      cell.id = "cell-" + i;
      cell.setAttribute("role", "gridcell");
      if (P.numbers[i] > 0) {
        var num = document.createElement("span");
        num.className = "num";
        num.textContent = P.numbers[i];
        cell.appendChild(num);
      }
      var letter = document.createElement("span");
      letter.className = "let";
      cell.appendChild(letter);
      cellEls.push(cell);
      letterEls.push(letter);
      row.appendChild(cell);
    }
    gridEl.addEventListener("mousedown", function (ev) {
      var cell = ev.target.closest(".cell");
      if (!cell) return;
      ev.preventDefault();
      var i = Number(cell.dataset.index);
      if (!open(i)) return;
      if (i === cur && slotAt[1 - dir][i] !== undefined) dir = 1 - dir;
      else if (slotAt[dir][i] === undefined && slotAt[1 - dir][i] !== undefined) dir = 1 - dir;
      cur = i;
      render();
    });
  }

  // A сканворд: its clue cells with their clues and arrows, and its pictures, over the grid.
  // The SVG namespace as the page's own parser gives it, so that the page names no address.
  var SVG = (function () { var d = document.createElement("div"); d.innerHTML = "<svg></svg>"; return d.firstChild.namespaceURI; })();

  function svgElement(name, attributes) {
    var el = document.createElementNS(SVG, name);
    Object.keys(attributes).forEach(function (key) { el.setAttribute(key, attributes[key]); });
    return el;
  }

  var clueTexts = {};  // a сканворд's clue cell's clues, as a screen reader says them

  function buildScanword() {
    if (!P.scan) return;
    document.body.classList.add("scanword");
    var arrows = svgElement("svg", { viewBox: "0 0 " + W + " " + H, preserveAspectRatio: "none", "class": "arrows",
                                     "aria-hidden": "true" });
    P.scan.clueCells.forEach(function (clueCell) {
      var cell = cellEls[clueCell.i];
      if (!cell) return;
      var x = clueCell.i % W, y = Math.floor(clueCell.i / W);
      cell.classList.add("clue");
      if (clueCell.clues.length > 1) cell.classList.add("split");
      clueCell.clues.forEach(function (clue, k) {
        var box = document.createElement("span");
        box.className = "cluetext" + (clueCell.clues.length > 1 ? (k === 0 ? " upper" : " lower") : "");
        box.textContent = clue.text;
        clueTexts[clueCell.i] = (clueTexts[clueCell.i] ? clueTexts[clueCell.i] + "; " : "") + clue.text.replace(/\u00ad/g, "");
        if (clue.word) {
          box.addEventListener("mousedown", function (ev) {
            ev.stopPropagation();
            ev.preventDefault();
            selectSlot(slots.findIndex(function (s) { return s.d === clue.word.d && s.n === clue.word.n; }));
          });
        }
        cell.appendChild(box);
        var shift = function (p) { return (x + p[0]) + "," + (y + p[1]); };
        if (clue.arrow.stem.length)
          arrows.appendChild(svgElement("polyline", { points: clue.arrow.stem.map(shift).join(" "), "class": "stem",
                                                      "stroke-width": P.scan.stem }));
        arrows.appendChild(svgElement("polygon", { points: clue.arrow.head.map(shift).join(" "), "class": "head" }));
      });
    });
    P.scan.pictures.forEach(function (picture) {
      var el = document.createElement(picture.src ? "img" : "div");
      el.className = "picture";
      if (picture.src) { el.alt = picture.name; el.setAttribute("src", picture.src); }
      el.title = picture.name;
      el.style.left = (picture.c * 100 / W) + "%";
      el.style.top = (picture.r * 100 / H) + "%";
      el.style.width = (picture.w * 100 / W) + "%";
      el.style.height = (picture.h * 100 / H) + "%";
      gridEl.appendChild(el);
    });
    gridEl.appendChild(arrows);
    fitClues();
  }

  // Each clue as large as its cell lets it be: smaller steps until its text fits, breaking
  // words only at the soft hyphens of their syllables.
  function fitClues() {
    var side = cellEls.length ? cellEls[0].clientWidth : 40;
    document.querySelectorAll(".cluetext").forEach(function (box) {
      var size = side * 0.24;
      box.style.fontSize = size + "px";
      while (size > 5 && (box.scrollHeight > box.clientHeight || box.scrollWidth > box.clientWidth)) {
        size -= 0.5;
        box.style.fontSize = size + "px";
      }
    });
  }

  function currentSlot() { return cur < 0 ? undefined : slots[slotAt[dir][cur]]; }

  // What a screen reader says of a cell: its place, its number, its letter, its clues.
  function cellLabel(i) {
    var x = i % W, y = Math.floor(i / W);
    var parts = ["ряд " + (y + 1) + ", столбец " + (x + 1)];
    if (!open(i)) return parts.concat(clueTexts[i] ? "определение: " + clueTexts[i] : "чёрная клетка").join(", ");
    if (P.numbers[i] > 0) parts.push("номер " + P.numbers[i]);
    parts.push(entries[i] ? "буква " + entries[i] : "пусто");
    if (marks[i] === "wrong") parts.push("неверно");
    if (marks[i] === "revealed") parts.push("показано");
    [0, 1].forEach(function (d) {
      var s = slots[slotAt[d][i]];
      if (s) parts.push(s.n + DIRS[d] + (s.clue ? ": " + s.clue : ""));
    });
    return parts.join(", ");
  }

  function render() {
    var slot = currentSlot();
    var inSlot = {};
    if (slot) slot.cells.forEach(function (i) { inSlot[i] = true; });
    for (var i = 0; i < N; i++) {
      if (!open(i)) continue;
      letterEls[i].textContent = entries[i];
      var cls = "cell";
      if (inSlot[i]) cls += " inslot";
      if (i === cur) cls += " current";
      if (marks[i]) cls += " " + marks[i];
      cellEls[i].className = cls;
    }
    for (var j = 0; j < N; j++) {
      cellEls[j].setAttribute("aria-label", cellLabel(j));
      cellEls[j].setAttribute("aria-selected", j === cur ? "true" : "false");
    }
    if (cur >= 0) {
      gridEl.setAttribute("aria-activedescendant", "cell-" + cur);
      entry.setAttribute("aria-label", cellLabel(cur));
    }
    slots.forEach(function (s) { s.li.className = s === slot ? "active" : ""; });
    if (slot) {
      slot.li.scrollIntoView({ block: "nearest" });
      currentEl.textContent = P.scan ? slot.clue : slot.n + DIRS[slot.d] + (slot.clue ? ": " + slot.clue : "");
    } else {
      currentEl.textContent = "";
    }
    entry.focus({ preventScroll: true });
  }

  function selectSlot(k) {
    var slot = slots[k];
    if (!slot) return;
    dir = slot.d;
    cur = slot.cells.find(function (i) { return !entries[i]; });
    if (cur === undefined) cur = slot.cells[0];
    render();
  }

  function step(dx, dy) {
    if (cur < 0) return;
    var x = cur % W, y = Math.floor(cur / W);
    for (var n = 0; n < W + H; n++) {
      x += dx; y += dy;
      if (x < 0 || y < 0 || x >= W || y >= H) return;
      if (open(y * W + x)) { cur = y * W + x; return; }
    }
  }

  function moveInSlot(by) {
    var slot = currentSlot();
    if (!slot) return;
    var k = slot.cells.indexOf(cur) + by;
    if (k >= 0 && k < slot.cells.length) cur = slot.cells[k];
  }

  // Every cell whose letter the puzzle knows holds it, and there is one at least.
  function complete() {
    var known = 0;
    for (var i = 0; i < N; i++) {
      if (!open(i) || !P.cells[i]) continue;
      if (entries[i] !== P.cells[i]) return false;
      known++;
    }
    return known > 0;
  }

  function revealedCount() {
    return marks.filter(function (m) { return m === "revealed"; }).length;
  }

  // Solved only when the solver typed every letter: letters «Показать» put in do not count.
  function solved() { return complete() && revealedCount() === 0; }

  // The status of a grid without wrong letters.
  function doneText() {
    if (solved()) return "Кроссворд решён!";
    return complete() ? "Сетка заполнена; открыто букв: " + revealedCount() : "";
  }

  function put(letter) {
    if (cur < 0) return;
    if (marks[cur] !== "revealed") { entries[cur] = letter; marks[cur] = ""; }
    moveInSlot(1);
    save();
    statusEl.textContent = doneText();
    render();
  }

  function erase(back) {
    if (cur < 0) return;
    if (back && (!entries[cur] || marks[cur] === "revealed")) moveInSlot(-1);
    if (marks[cur] !== "revealed") { entries[cur] = ""; marks[cur] = ""; }
    save();
    statusEl.textContent = "";
    render();
  }

  function scope(kind) {
    if (kind === "cell") return cur < 0 ? [] : [cur];
    if (kind === "word") { var s = currentSlot(); return s ? s.cells : []; }
    var all = [];
    for (var i = 0; i < N; i++) if (open(i)) all.push(i);
    return all;
  }

  function check(kind) {
    var wrong = 0;
    scope(kind).forEach(function (i) {
      if (entries[i] && P.cells[i] && entries[i] !== P.cells[i]) { marks[i] = "wrong"; wrong++; }
    });
    save();
    statusEl.textContent = wrong ? "Неверных букв: " + wrong : doneText() || "Ошибок нет";
    render();
  }

  function reveal(kind) {
    scope(kind).forEach(function (i) {
      if (P.cells[i] && entries[i] !== P.cells[i]) { entries[i] = P.cells[i]; marks[i] = "revealed"; }
    });
    save();
    statusEl.textContent = doneText();
    render();
  }

  function letterOf(key) {
    var mapped = P.keys[key] || key.toUpperCase();
    return LETTER.test(mapped) ? mapped : "";
  }

  function nextSlot(by) {
    var k = cur < 0 ? -1 : slotAt[dir][cur];
    if (k === undefined) k = -1;
    selectSlot((k + by + slots.length) % slots.length);
  }

  document.addEventListener("keydown", function (ev) {
    if (ev.ctrlKey || ev.altKey || ev.metaKey) return;
    if (ev.target.tagName === "BUTTON" && (ev.key === "Enter" || ev.key === " ")) return;
    var moves = { ArrowLeft: [-1, 0, 0], ArrowRight: [1, 0, 0], ArrowUp: [0, -1, 1], ArrowDown: [0, 1, 1] };
    if (moves[ev.key]) {
      var m = moves[ev.key];
      if (cur < 0) selectSlot(0);
      else {
        if (slotAt[m[2]][cur] !== undefined) dir = m[2];
        step(m[0], m[1]);
        if (slotAt[dir][cur] === undefined) dir = 1 - dir;
      }
      render();
    } else if (ev.key === "Tab") {
      nextSlot(ev.shiftKey ? -1 : 1);
    } else if (ev.key === "Backspace" || ev.key === "Delete") {
      erase(ev.key === "Backspace");
    } else if (ev.key === " ") {
      if (cur >= 0 && slotAt[1 - dir][cur] !== undefined) dir = 1 - dir;
      render();
    } else if (ev.key.length === 1) {
      var letter = letterOf(ev.key);
      if (letter) put(letter);
    } else {
      return;
    }
    ev.preventDefault();
  });

  // Text that arrives without a key of its own (a phone's keyboard, an input method).
  entry.addEventListener("input", function () {
    var text = entry.value;
    entry.value = "";
    for (var ch of text) {
      var letter = letterOf(ch);
      if (letter) put(letter);
    }
  });

  document.querySelectorAll("button").forEach(function (b) {
    var parts = b.id.split("-");
    b.addEventListener("click", function () { (parts[0] === "check" ? check : reveal)(parts[1]); });
  });

  load();
  buildGrid();
  buildSlots(P.across, 0);
  buildSlots(P.down, 1);
  buildScanword();
  statusEl.textContent = doneText();
  if (slots.length) selectSlot(0); else render();
})();
