/*
 * Holds the style sheet and the script of the playable puzzle page as two string constants. The
 * script reads a JSON array from the element "lettercross-data" and makes one Puzzle per entry
 * inside the element "puzzles". Each Puzzle restores its state from localStorage, builds its
 * elements once, and from then on render() brings them in line with the state. The script sets
 * classes such as "sel", "wrong", "taken" and "solved" and the style sheet gives them their look,
 * so a class renamed in one string must be renamed in the other.
 */
#include "publish/html_assets.hpp"

namespace lettercross {

// Some widths depend on each other. A cell takes 2.4rem plus two margins of .05rem, so a number
// box of 10rem holds four, aligned right so that units stand under units; on narrow screens 4 *
// (1.6 + .1) = 6.8rem. The sign rows repeat the widths of number box and operator, or their signs
// would drift off the columns. There ".grid .signs .op" keeps its 6.8rem although ".grid .op"
// comes later, being the more specific selector. Print hides the controls, hints and equation
// list, and the active highlight, but keeps the digits entered.
const char* const kPageStyle = R"css(
:root{--ink:#111;--muted:#666;--line:#999;--ok:#0a7d2c;--bad:#c0142b;--sel:#ffe48a;--hint:#e8f0ff}
*{box-sizing:border-box}
body{margin:0 auto;max-width:60rem;padding:1rem;font:16px/1.4 system-ui,-apple-system,"Segoe UI",Roboto,Helvetica,Arial,sans-serif;color:var(--ink);background:#fff}
header h1{font-size:1.5rem;margin:.2rem 0}
.help{color:var(--muted);font-size:.9rem;margin:.2rem 0 1rem}
.puzzle{border-top:2px solid var(--ink);padding:.8rem 0 1.4rem;outline:none}
.puzzle h2{font-size:1.15rem;margin:0 0 .6rem}
.puzzle h2 .level{font-weight:normal;color:var(--muted)}
.puzzle.solved h2::after{content:" \2714 solved";color:var(--ok)}
.board{display:flex;flex-wrap:wrap;gap:1rem 1.6rem;align-items:flex-start}
.grid{border:2px solid var(--ink);padding:.5rem .6rem;font-family:"Courier New",Courier,monospace;font-weight:bold}
.grid .row{display:flex;align-items:center;height:2.9rem}
.grid .signs{height:1.7rem}
.grid .num{display:flex;justify-content:flex-end;width:10rem}
.grid .op{width:2.2rem;text-align:center;font-size:1.4rem}
.grid .signs .op{width:10rem}
.grid .gap{width:2.2rem}
.cell{width:2.4rem;height:2.7rem;margin:0 .05rem;padding:0;border:1px solid #bbb;border-radius:4px;background:#fff;font:inherit;color:inherit;cursor:pointer;display:flex;flex-direction:column;align-items:center;justify-content:center;line-height:1}
.cell .l{font-size:1.35rem}
.cell .d{font-size:1rem;min-height:1rem;color:#1546b0}
.cell.zero{border-color:transparent;cursor:default}
.puzzle.active .cell.sel{background:var(--sel)}
.cell.wrong .d,.cell.wrong{color:var(--bad);border-color:var(--bad)}
.cell.revealed .d{color:var(--muted)}
.eqs{list-style:none;padding:0;margin:.5rem 0 0;display:flex;flex-wrap:wrap;gap:.3rem;font-size:.85rem}
.eqs li{padding:.1rem .45rem;border:1px solid var(--line);border-radius:1rem;color:var(--muted)}
.eqs li.ok{border-color:var(--ok);color:var(--ok)}
.eqs li.ok::after{content:" \2714"}
.eqs li.bad{border-color:var(--bad);color:var(--bad)}
.eqs li.bad::after{content:" \2718"}
table.letters{border-collapse:collapse;font-size:.85rem}
.letters th,.letters td{border:1px solid var(--line);width:1.7rem;height:1.7rem;text-align:center;padding:0}
.letters thead th{border-top-color:transparent;border-left-color:transparent}
.letters thead th+th{border:1px solid var(--ink)}
.letters tbody th button{width:100%;height:100%;border:0;background:none;font:inherit;font-weight:bold;cursor:pointer}
.puzzle.active .letters tr.sel th{background:var(--sel)}
.letters td{cursor:pointer;color:var(--muted)}
.letters td.set{color:#fff;background:#1546b0;font-weight:bold}
.letters td.out{color:var(--bad)}
.letters td.taken{color:#ccc}
.controls{margin-top:.8rem;display:flex;flex-wrap:wrap;gap:.4rem}
.controls button,.pad button{font:inherit;padding:.35rem .7rem;border:1px solid var(--line);border-radius:6px;background:#f6f6f6;cursor:pointer}
.controls button:hover,.pad button:hover{background:#eaeaea}
.pad{display:flex;flex-wrap:wrap;gap:.3rem;margin-top:.6rem}
.pad button{min-width:2.6rem;min-height:2.6rem;font-weight:bold}
.pad button.mark[aria-pressed=true]{background:var(--sel)}
.msg{min-height:1.4em;margin:.5rem 0 0}
.hints{margin:.5rem 0 0;padding:.5rem .8rem .5rem 2.4rem;background:var(--hint);border-radius:6px}
.hints:empty{display:none}
.hints li{margin:.25rem 0;white-space:pre-line}
button:focus-visible,.puzzle:focus-visible{outline:3px solid #1546b0;outline-offset:2px}
@media (max-width:40rem){
 body{padding:.5rem;font-size:15px}
 .grid{padding:.3rem}
 .grid .num{width:6.8rem}
 .grid .signs .op{width:6.8rem}
 .grid .op,.grid .gap{width:1.1rem;font-size:1.1rem}
 .cell{width:1.6rem;height:2.3rem}
 .cell .l{font-size:1.1rem}
 .letters th,.letters td{width:1.45rem;height:1.45rem}
}
@page{margin:10mm}
@media print{
 body{max-width:none;padding:0}
 .help,.controls,.pad,.msg,.hints,.eqs{display:none}
 .puzzle{break-inside:avoid;border-top:1px solid #000}
 .cell{border-color:transparent}
 .puzzle.active .cell.sel{background:none}
 .cell .d{color:#000}
 .cell .d:empty{display:none}
}
)css";

// In a Puzzle's state a digit of -1 means unset, and marks holds a bit mask per letter. change()
// stores a snapshot for undo before applying an edit, then saves and renders; it also resets
// shownStep, so the next hint is sought from the first step, passing over those already held.
// LETTERS has no I, so J is index 8. A table cell's data-mark is letter * 10 + digit: 47 is E and
// 7. Division is tested by multiplying, 12:4=3 as 4 * 3 = 12, which needs no fractions. load() and
// build() must precede render(), which uses the state and elements they provide.
const char* const kPageScript = R"js(
"use strict";
(function () {
  const started = performance.now();
  const LETTERS = "ABCDEFGHJK";
  const OPS = { x: "\u00d7", "+": "+", "-": "\u2212", ":": ":" };
  const EQUATIONS = ["Row 1", "Row 2", "Row 3", "Column 1", "Column 2", "Column 3"];
  const data = JSON.parse(document.getElementById("lettercross-data").textContent);
  const main = document.getElementById("puzzles");
  let active = null;

  // The puzzle the keys go to: the one last touched or focused.
  function activate(puzzle) {
    if (active === puzzle) return;
    if (active) active.section.classList.remove("active");
    active = puzzle;
    if (active) active.section.classList.add("active");
  }

  function el(tag, attrs, children) {
    const node = document.createElement(tag);
    for (const key in attrs || {}) {
      if (key === "text") node.textContent = attrs[key];
      else node.setAttribute(key, attrs[key]);
    }
    for (const child of children || []) node.appendChild(child);
    return node;
  }

  // "B1E0" -> [[1,1],[4,0]]; "A01;H4567" -> [[0,[0,1]],[7,[4,5,6,7]]]
  function parseFixed(text) {
    const out = [];
    for (let i = 0; i + 1 < text.length; i += 2) out.push([LETTERS.indexOf(text[i]), +text[i + 1]]);
    return out;
  }
  function parseExcluded(text) {
    return text ? text.split(";").map(function (part) {
      return [LETTERS.indexOf(part[0]), part.slice(1).split("").map(Number)];
    }) : [];
  }

  function Puzzle(given, into) {
    this.given = given;
    this.key = "lettercross:" + given.id;
    this.solution = given.sol ? given.sol.split("").map(Number) : null;
    this.steps = given.steps.map(function (s) {
      return { text: s[0], fixed: parseFixed(s[1]), excluded: parseExcluded(s[2]) };
    });
    this.state = { digits: new Array(10).fill(-1), marks: new Array(10).fill(0), revealed: new Array(10).fill(false) };
    this.history = [];
    this.selected = 0;
    this.marking = false;
    this.shownStep = -1;
    this.wrongShown = false;
    this.lead = new Array(10).fill(false);
    const self = this;
    given.rows.forEach(function (row) {
      row.forEach(function (number) {
        const code = LETTERS.indexOf(number[0]);
        if (number.length > 1 && code >= 0) self.lead[code] = true;
      });
    });
    this.load();
    this.build(into);
    this.render();
  }

  Puzzle.prototype.load = function () {
    try {
      const saved = JSON.parse(localStorage.getItem(this.key) || "null");
      if (saved && saved.digits && saved.digits.length === 10) {
        this.state = saved;
        this.history = JSON.parse(localStorage.getItem(this.key + ":undo") || "[]");
      }
    } catch (e) { /* a page opened where storage is refused still plays */ }
  };

  Puzzle.prototype.save = function () {
    try {
      localStorage.setItem(this.key, JSON.stringify(this.state));
      localStorage.setItem(this.key + ":undo", JSON.stringify(this.history.slice(-200)));
    } catch (e) { /* as above */ }
  };

  Puzzle.prototype.change = function (apply) {
    this.history.push(JSON.stringify(this.state));
    apply(this.state);
    this.shownStep = -1;
    this.wrongShown = false;
    this.save();
    this.render();
  };

  Puzzle.prototype.build = function (into) {
    const self = this;
    const given = this.given;
    const n = given.n;
    const heading = el("h2", { id: "p" + n + "-title" }, [document.createTextNode("Puzzle " + n + " ")]);
    if (given.level) heading.appendChild(el("span", { class: "level", text: "\u00b7 " + given.level }));
    this.cells = [];
    const grid = el("div", { class: "grid", role: "group", "aria-label": "Puzzle " + n + ": the grid" });
    const numberBox = function (letters, row, place) {
      const box = el("div", { class: "num" });
      for (let i = 0; i < letters.length; i++) {
        const code = LETTERS.indexOf(letters[i]);
        if (code < 0) {
          box.appendChild(el("span", { class: "cell zero", "aria-hidden": "true" }, [el("span", { class: "l", text: "0" })]));
          continue;
        }
        const cell = el("button", { type: "button", class: "cell", "data-letter": LETTERS[code] },
                        [el("span", { class: "l", text: LETTERS[code] }), el("span", { class: "d" })]);
        cell.addEventListener("click", function () { self.select(code); });
        self.cells.push({ node: cell, digit: cell.lastChild, code: code, where: EQUATIONS[row] + ", number " + (place + 1) });
        box.appendChild(cell);
      }
      return box;
    };
    const signRow = function (signs) {
      return el("div", { class: "row signs", "aria-hidden": "true" },
                [el("div", { class: "op", text: signs[0] }), el("div", { class: "gap" }),
                 el("div", { class: "op", text: signs[1] }), el("div", { class: "gap" }),
                 el("div", { class: "op", text: signs[2] })]);
    };
    for (let r = 0; r < 3; r++) {
      const row = given.rows[r];
      grid.appendChild(el("div", { class: "row" }, [
        numberBox(row[0], r, 0), el("div", { class: "op", text: OPS[given.ro[r]] || "?" }),
        numberBox(row[1], r, 1), el("div", { class: "op", text: "=" }), numberBox(row[2], r, 2)]));
      if (r === 0) grid.appendChild(signRow(given.co.split("").map(function (c) { return OPS[c] || "?"; })));
      if (r === 1) grid.appendChild(signRow(["=", "=", "="]));
    }
    this.equationItems = EQUATIONS.map(function (name) { return el("li", { text: name }); });
    const equations = el("ul", { class: "eqs", "aria-label": "Equations" }, this.equationItems);

    const table = el("table", { class: "letters", "aria-label": "Puzzle " + n + ": letters and digits" });
    const head = el("tr", {}, [el("th", {})]);
    for (let d = 0; d < 10; d++) head.appendChild(el("th", { scope: "col", text: String(d) }));
    table.appendChild(el("thead", {}, [head]));
    const body = el("tbody");
    this.tableRows = [];
    for (let l = 0; l < 10; l++) {
      const pick = el("button", { type: "button", text: LETTERS[l], "aria-label": "Select " + LETTERS[l] });
      pick.addEventListener("click", function () { self.select(l); });
      const tr = el("tr", {}, [el("th", { scope: "row" }, [pick])]);
      const tds = [];
      for (let d = 0; d < 10; d++) {
        const td = el("td", { role: "button", "data-mark": l * 10 + d });
        tr.appendChild(td);
        tds.push(td);
      }
      body.appendChild(tr);
      this.tableRows.push({ tr: tr, tds: tds });
    }
    table.appendChild(body);
    // One listener for the hundred cells: a click rules the digit out or in.
    body.addEventListener("click", function (event) {
      const td = event.target.closest("td[data-mark]");
      if (!td) return;
      const mark = +td.getAttribute("data-mark");
      self.select(Math.floor(mark / 10));
      self.toggleMark(Math.floor(mark / 10), mark % 10);
    });

    const pad = el("div", { class: "pad", role: "group", "aria-label": "Digits" });
    for (let d = 0; d < 10; d++) {
      const b = el("button", { type: "button", text: String(d), "aria-label": "Digit " + d });
      b.addEventListener("click", function () { self.digit(d); });
      pad.appendChild(b);
    }
    const clear = el("button", { type: "button", text: "\u232b", "aria-label": "Clear the letter's digit" });
    clear.addEventListener("click", function () { self.clear(); });
    pad.appendChild(clear);
    this.markButton = el("button", { type: "button", class: "mark", text: "\u00d7 mark", "aria-pressed": "false",
                                     "aria-label": "Pencil mark: the next digit is ruled out or in again" });
    this.markButton.addEventListener("click", function () { self.marking = !self.marking; self.render(); });
    pad.appendChild(this.markButton);

    const button = function (label, action, name) {
      const b = el("button", { type: "button", text: label, "data-action": name });
      b.addEventListener("click", action);
      return b;
    };
    const controls = el("div", { class: "controls" }, [
      button("Check", function () { self.check(); }, "check"),
      button("Reveal letter", function () { self.reveal(false); }, "reveal"),
      button("Reveal all", function () { self.reveal(true); }, "reveal-all"),
      button("Next step", function () { self.nextStep(); }, "next-step"),
      button("Undo", function () { self.undo(); }, "undo"),
      button("Start again", function () { self.restart(); }, "restart")]);
    this.message = el("p", { class: "msg", role: "status", "aria-live": "polite" });
    this.hints = el("ol", { class: "hints", "aria-label": "Steps shown", "aria-live": "polite" });

    this.section = el("section", { class: "puzzle", id: "p" + n, tabindex: "0", "aria-labelledby": "p" + n + "-title" }, [
      heading, el("div", { class: "board" }, [el("div", {}, [grid, equations]), el("div", {}, [table, pad])]),
      controls, this.message, this.hints]);
    this.section.addEventListener("focusin", function () { activate(self); });
    this.section.addEventListener("pointerdown", function () { activate(self); });
    into.appendChild(this.section);
  };

  Puzzle.prototype.select = function (code) {
    this.selected = code;
    this.render();
  };

  Puzzle.prototype.say = function (text) { this.message.textContent = text; };

  Puzzle.prototype.digit = function (d) {
    const l = this.selected;
    if (this.marking) { this.toggleMark(l, d); this.marking = false; this.render(); return; }
    if (d === 0 && this.lead[l]) { this.say(LETTERS[l] + " begins a number, so it is not 0."); return; }
    if (this.state.digits[l] === d) return;
    const other = this.state.digits.indexOf(d);
    this.change(function (s) {
      if (other >= 0) { s.digits[other] = -1; s.revealed[other] = false; }
      s.digits[l] = d;
      s.revealed[l] = false;
    });
    this.say(other >= 0 && other !== l ? d + " moves from " + LETTERS[other] + " to " + LETTERS[l] + "." : "");
    this.afterChange();
  };

  Puzzle.prototype.clear = function () {
    const l = this.selected;
    if (this.state.digits[l] < 0) return;
    this.change(function (s) { s.digits[l] = -1; s.revealed[l] = false; });
  };

  Puzzle.prototype.toggleMark = function (l, d) {
    if (this.state.digits[l] >= 0) return;
    this.change(function (s) { s.marks[l] ^= 1 << d; });
  };

  Puzzle.prototype.undo = function () {
    if (!this.history.length) { this.say("Nothing to undo."); return; }
    this.state = JSON.parse(this.history.pop());
    this.shownStep = -1;
    this.wrongShown = false;
    this.save();
    this.say("Undone.");
    this.render();
  };

  Puzzle.prototype.restart = function () {
    this.change(function (s) {
      s.digits.fill(-1);
      s.marks.fill(0);
      s.revealed.fill(false);
    });
    this.hints.textContent = "";
    this.say("A fresh start; Undo brings the digits back.");
  };

  Puzzle.prototype.check = function () {
    if (!this.solution) { this.say("This puzzle has no single solution to check against."); return; }
    let wrong = 0;
    let set = 0;
    for (let l = 0; l < 10; l++) {
      if (this.state.digits[l] < 0) continue;
      set++;
      if (this.state.digits[l] !== this.solution[l]) wrong++;
    }
    this.wrongShown = true;
    this.render();
    if (!set) this.say("No digit set yet.");
    else if (!wrong) this.say("All " + set + " set digits are right.");
    else this.say(wrong + (wrong === 1 ? " digit is" : " digits are") + " wrong, marked in red.");
  };

  Puzzle.prototype.reveal = function (all) {
    if (!this.solution) { this.say("This puzzle has no single solution to reveal."); return; }
    const sol = this.solution;
    const digits = this.state.digits;
    let targets = [];
    for (let l = 0; l < 10; l++) if (digits[l] !== sol[l]) targets.push(l);
    if (!targets.length) { this.say("Every letter is already right."); return; }
    if (!all) targets = [targets.indexOf(this.selected) >= 0 ? this.selected : targets[0]];
    this.change(function (s) {
      for (const l of targets) {
        const other = s.digits.indexOf(sol[l]);
        if (other >= 0) s.digits[other] = -1;
        s.digits[l] = sol[l];
        s.revealed[l] = true;
      }
    });
    this.say(all ? "Every letter revealed." : LETTERS[targets[0]] + " is " + sol[targets[0]] + ".");
    this.afterChange();
  };

  // Whether the reader holds what a step concludes.
  Puzzle.prototype.holds = function (step) {
    const s = this.state;
    for (const [l, d] of step.fixed) if (s.digits[l] !== d) return false;
    for (const [l, ds] of step.excluded) {
      for (const d of ds) {
        const ruledOut = (s.marks[l] >> d) & 1;
        if (!ruledOut && (s.digits[l] < 0 || s.digits[l] === d)) return false;
      }
    }
    return true;
  };

  // The first step after `from` that tells the reader something new, with
  // the steps just before it that conclude only carries, which it rests on.
  Puzzle.prototype.nextStep = function () {
    const steps = this.steps;
    let found = -1;
    for (let i = this.shownStep + 1; i < steps.length; i++) {
      const concludes = steps[i].fixed.length || steps[i].excluded.length;
      if (concludes && !this.holds(steps[i])) { found = i; break; }
    }
    if (found < 0) {
      this.say(steps.length ? "No further step: what you hold finishes the explanation." : "No steps are known for this puzzle.");
      return;
    }
    let start = found;
    while (start > this.shownStep + 1 && !steps[start - 1].fixed.length && !steps[start - 1].excluded.length) start--;
    if (this.shownStep < 0) this.hints.textContent = "";
    for (let i = start; i <= found; i++) {
      const li = el("li", { value: String(i + 1), text: steps[i].text });
      this.hints.appendChild(li);
    }
    this.shownStep = found;
    this.say("Step " + (found + 1) + " of " + steps.length + ".");
  };

  Puzzle.prototype.value = function (letters) {
    let v = 0;
    for (const c of letters) {
      const code = LETTERS.indexOf(c);
      const d = code < 0 ? 0 : this.state.digits[code];
      if (d < 0) return null;
      v = v * 10 + d;
    }
    return v;
  };

  Puzzle.prototype.equation = function (k) {
    const rows = this.given.rows;
    const a = k < 3 ? rows[k][0] : rows[0][k - 3];
    const b = k < 3 ? rows[k][1] : rows[1][k - 3];
    const c = k < 3 ? rows[k][2] : rows[2][k - 3];
    const op = k < 3 ? this.given.ro[k] : this.given.co[k - 3];
    const x = this.value(a), y = this.value(b), z = this.value(c);
    if (x === null || y === null || z === null) return "open";
    let holds = false;
    if (op === "x") holds = x * y === z;
    else if (op === "+") holds = x + y === z;
    else if (op === "-") holds = x - y === z;
    else if (op === ":") holds = y !== 0 && y * z === x;
    return holds ? "ok" : "bad";
  };

  Puzzle.prototype.solved = function () {
    if (this.state.digits.indexOf(-1) >= 0) return false;
    if (this.solution) return this.state.digits.every(function (d, l) { return d === this.solution[l]; }, this);
    for (let k = 0; k < 6; k++) if (this.equation(k) !== "ok") return false;
    return true;
  };

  Puzzle.prototype.afterChange = function () {
    if (this.solved()) this.say("Solved! Every equation holds.");
  };

  Puzzle.prototype.render = function () {
    const s = this.state;
    const sol = this.solution;
    for (const cell of this.cells) {
      const d = s.digits[cell.code];
      cell.digit.textContent = d >= 0 ? String(d) : "";
      cell.node.classList.toggle("sel", cell.code === this.selected);
      cell.node.classList.toggle("revealed", !!s.revealed[cell.code]);
      const wrong = this.wrongShown && sol && d >= 0 && d !== sol[cell.code];
      cell.node.classList.toggle("wrong", !!wrong);
      cell.node.setAttribute("aria-label", LETTERS[cell.code] + " in " + cell.where + ": " +
                             (d >= 0 ? "digit " + d : "no digit") + (wrong ? ", wrong" : ""));
    }
    for (let k = 0; k < 6; k++) {
      const state = this.equation(k);
      this.equationItems[k].className = state === "open" ? "" : state;
      this.equationItems[k].setAttribute("aria-label", EQUATIONS[k] + (state === "ok" ? ": holds" : state === "bad" ? ": fails" : ": open"));
    }
    for (let l = 0; l < 10; l++) {
      const row = this.tableRows[l];
      row.tr.classList.toggle("sel", l === this.selected);
      for (let d = 0; d < 10; d++) {
        const td = row.tds[d];
        const owner = s.digits.indexOf(d);
        let text = "", cls = "", words = "possible";
        if (s.digits[l] === d) { text = String(d); cls = "set"; words = "set"; }
        else if ((s.marks[l] >> d) & 1) { text = "\u00d7"; cls = "out"; words = "ruled out"; }
        else if (owner >= 0) { text = "\u2013"; cls = "taken"; words = "taken by " + LETTERS[owner]; }
        // Only what changed is touched: a page of fifty puzzles has 5,000 of these.
        if (td.className === cls && td.textContent === text && td.hasAttribute("aria-label")) continue;
        td.textContent = text;
        td.className = cls;
        td.setAttribute("aria-label", LETTERS[l] + " " + d + ": " + words);
      }
    }
    this.markButton.setAttribute("aria-pressed", this.marking ? "true" : "false");
    this.section.classList.toggle("solved", this.solved());
  };

  // The first puzzles are made at once, the others a few at a time between
  // the browser's other work, so a page of many puzzles answers keys and
  // clicks from the start; each batch is built apart from the document and
  // put in whole. Printing makes every one first.
  const puzzles = [];
  function buildSome(count) {
    const batch = document.createDocumentFragment();
    for (; count > 0 && puzzles.length < data.length; count--) puzzles.push(new Puzzle(data[puzzles.length], batch));
    main.appendChild(batch);
    if (puzzles.length === data.length && !document.documentElement.hasAttribute("data-complete")) {
      document.documentElement.setAttribute("data-complete", String(performance.now()));
    }
  }
  function buildRest() {
    buildSome(5);
    if (puzzles.length < data.length) setTimeout(buildRest, 0);
  }
  buildSome(4);
  activate(puzzles[0] || null);
  if (puzzles.length < data.length) setTimeout(buildRest, 0);
  window.addEventListener("beforeprint", function () { buildSome(data.length); });

  let markNext = false;
  document.addEventListener("keydown", function (event) {
    if (!active || event.ctrlKey || event.metaKey || event.altKey) return;
    const key = event.key;
    const code = LETTERS.indexOf(key.toUpperCase());
    let used = true;
    if (key.length === 1 && code >= 0) { active.select(code); markNext = false; }
    else if (key === "x" || key === "X") { markNext = !markNext; active.marking = markNext; active.render(); }
    else if (/^[0-9]$/.test(key)) { active.marking = markNext; markNext = false; active.digit(+key); }
    else if (key === "ArrowDown" || key === "ArrowRight") active.select((active.selected + 1) % 10);
    else if (key === "ArrowUp" || key === "ArrowLeft") active.select((active.selected + 9) % 10);
    else if (key === "Backspace" || key === "Delete") active.clear();
    else if (key === "?") active.nextStep();
    else used = false;
    if (used) event.preventDefault();
  });

  // When the puzzles can be played, and how long this script took to make them so.
  document.documentElement.setAttribute("data-ready", String(performance.now()));
  document.documentElement.setAttribute("data-script-ms", String(performance.now() - started));
})();
)js";

}  // namespace lettercross
