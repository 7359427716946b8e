// The page of `lettercross --html` as a solver meets it, in Debian's headless
// Chromium: typing the solution, a wrong digit marked, reveal, the next
// step, undo, progress kept over a reload, the print style, a phone's
// width, and no error on the console. Screenshots stay in WORK_FOLDER.
//   node page_test.cjs LETTERCROSS_BINARY WORK_FOLDER FIXTURE
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");

const [binary, work, fixture] = process.argv.slice(2);
const puppeteer = require(path.join(path.resolve(work), "node_modules", "puppeteer-core"));
const LETTERS = "ABCDEFGHJK";

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) {
    passed++;
  } else {
    failed++;
    console.log("FAILED: " + name + (detail === undefined ? "" : ": " + JSON.stringify(detail)));
  }
}

// Each puzzle's solution from the fixture's answer lines: digit per letter.
const answers = fs.readFileSync(fixture, "latin1").split(/\r?\n/)
  .filter((line) => /^A\d B\d C\d D\d E\d F\d G\d H\d J\d K\d$/.test(line))
  .map((line) => line.split(" ").map((pair) => +pair[1]));

async function main() {
  const pagePath = path.resolve(work, "page.html");
  execFileSync(binary, ["--html", fixture, "--title", "Twelve to solve", "-o", pagePath]);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: path.resolve(work, "profile-" + process.pid),
    args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--allow-file-access-from-files"],
  });
  const problems = [];
  try {
    const page = await browser.newPage();
    page.on("console", (message) => { if (message.type() === "error" || message.type() === "warn") problems.push(message.text()); });
    page.on("pageerror", (error) => problems.push(String(error)));
    page.on("requestfailed", (request) => problems.push("request failed: " + request.url()));
    const requests = [];
    page.on("request", (request) => requests.push(request.url()));
    await page.setViewport({ width: 1200, height: 900 });
    await page.goto("file://" + pagePath, { waitUntil: "load" });
    await page.waitForSelector("html[data-complete]");
    check("the page asks for nothing but itself", requests.length === 1, requests);
    check("every puzzle is drawn", await page.$$eval("section.puzzle", (s) => s.length) === answers.length);
    check("the grid has a label for screen readers",
          (await page.$eval("#p1 .cell", (c) => c.getAttribute("aria-label"))).includes("no digit"));

    const type = async (keys) => { for (const key of keys) await page.keyboard.press(key); };
    const cellDigit = (n, letter) => page.$eval(`#p${n} .cell[data-letter="${letter}"] .d`, (d) => d.textContent);
    const message = (n) => page.$eval(`#p${n} .msg`, (m) => m.textContent);

    // Puzzle 1: a wrong digit first, marked by Check; then the solution typed.
    const sol1 = answers[0];
    await page.click("#p1 h2");
    const wrong = sol1[0] === 9 ? 8 : sol1[0] + 1;
    await type(["a", String(wrong)]);
    await page.click('#p1 [data-action="check"]');
    check("a wrong digit is marked", await page.$(`#p1 .cell.wrong[data-letter="A"]`) !== null);
    check("check says how many are wrong", (await message(1)).includes("1 digit is wrong"), await message(1));
    for (let l = 0; l < 10; l++) await type([LETTERS[l].toLowerCase(), String(sol1[l])]);
    check("typing the solution solves it", await page.$("#p1.solved") !== null, await message(1));
    check("the solved message", (await message(1)).startsWith("Solved!"), await message(1));
    check("every equation holds", await page.$$eval("#p1 .eqs li.ok", (l) => l.length) === 6);
    check("no digit stays marked wrong", await page.$("#p1 .cell.wrong") === null);

    // Puzzle 2: reveal one letter, then all, then undo the last.
    await page.click("#p2 h2");
    await page.click('#p2 [data-action="reveal"]');
    check("reveal gives the selected letter", (await cellDigit(2, "A")) === String(answers[1][0]), await cellDigit(2, "A"));
    await page.click('#p2 [data-action="reveal-all"]');
    check("reveal all solves it", await page.$("#p2.solved") !== null);
    await page.click('#p2 [data-action="undo"]');
    check("undo takes the reveal back", await page.$("#p2.solved") === null);
    check("undo leaves the earlier reveal", (await cellDigit(2, "A")) === String(answers[1][0]));
    // Two letters' digits swapped: the equations they stand in turn wrong.
    await page.click('#p2 [data-action="reveal-all"]');
    const sol2 = answers[1];
    const [x, y] = [0, 1, 2, 3, 4, 5, 6, 7, 8, 9].filter((l) => sol2[l] !== 0);
    await page.click("#p2 h2");
    await type([LETTERS[x].toLowerCase(), String(sol2[y]), LETTERS[y].toLowerCase(), String(sol2[x])]);
    check("a wrongly filled equation is marked", await page.$$eval("#p2 .eqs li.bad", (l) => l.length) > 0);
    check("and the puzzle is not solved", await page.$("#p2.solved") === null);

    // Puzzle 3: the next step is the explanation's first, then one that
    // tells something new once its digits are set.
    const steps = await page.evaluate(() => JSON.parse(document.getElementById("lettercross-data").textContent)[2].steps);
    await page.click('#p3 [data-action="next-step"]');
    const shown = await page.$$eval("#p3 .hints li", (items) => items.map((li) => [li.value, li.textContent]));
    const firstWithDigits = steps.findIndex((s) => s[1] !== "" || s[2] !== "");
    check("next step shows the first step", shown.length >= 1 && shown[shown.length - 1][0] === firstWithDigits + 1 &&
          shown[shown.length - 1][1] === steps[firstWithDigits][0], shown);
    // Take in what it fixed and ruled out, as a solver would.
    await page.click("#p3 h2");
    const fixed = steps[firstWithDigits][1];
    for (let i = 0; i + 1 < fixed.length; i += 2) await type([fixed[i].toLowerCase(), fixed[i + 1]]);
    const excluded = steps[firstWithDigits][2];
    for (const part of excluded ? excluded.split(";") : []) {
      if (fixed.includes(part[0])) continue;
      for (const d of part.slice(1)) await type([part[0].toLowerCase(), "x", d]);
    }
    await page.click('#p3 [data-action="next-step"]');
    const later = await page.$$eval("#p3 .hints li", (items) => items.map((li) => li.value));
    check("the next step after that is a later one", later.length >= 1 && later[later.length - 1] > firstWithDigits + 1, later);
    // Pencil marks show in the letter table.
    const marked = await page.$$eval("#p3 table.letters td.out", (cells) => cells.length);
    check("pencil marks stand in the table", excluded === "" || marked > 0, { excluded, marked });

    // Undo on a digit typed.
    const before = await cellDigit(3, "K");
    await type(["k", String((answers[2][9] + 3) % 10 || 1)]);
    await page.click('#p3 [data-action="undo"]');
    check("undo clears a typed digit", (await cellDigit(3, "K")) === before);

    await page.screenshot({ path: path.join(work, "desktop.png"), fullPage: false });

    // A reload keeps every puzzle's progress.
    const p3Digits = await page.$$eval("#p3 .cell .d", (ds) => ds.map((d) => d.textContent).join(","));
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("html[data-complete]");
    check("reload keeps the solved puzzle", await page.$("#p1.solved") !== null);
    check("reload keeps a puzzle in progress",
          (await page.$$eval("#p3 .cell .d", (ds) => ds.map((d) => d.textContent).join(","))) === p3Digits);
    check("reload keeps the undo history", await page.evaluate(() => {
      return Object.keys(localStorage).filter((k) => k.endsWith(":undo")).length >= 3;
    }));

    // The print style leaves the buttons out and keeps the grid and table.
    await page.emulateMediaType("print");
    check("print hides the buttons", await page.$eval("#p1 .controls", (c) => getComputedStyle(c).display) === "none");
    check("print hides the digit pad", await page.$eval("#p1 .pad", (c) => getComputedStyle(c).display) === "none");
    check("print keeps the grid", await page.$eval("#p1 .grid", (c) => getComputedStyle(c).display) !== "none");
    check("print keeps the letter table", await page.$eval("#p1 table.letters", (c) => getComputedStyle(c).display) !== "none");
    await page.emulateMediaType("screen");

    // A phone: nothing wider than the screen, and touch plays too.
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
    check("fits a phone's width", await page.evaluate(() => document.documentElement.scrollWidth) <= 390,
          await page.evaluate(() => document.documentElement.scrollWidth));
    await page.tap(`#p4 .cell[data-letter="B"]`);
    await page.tap(`#p4 .pad button[aria-label="Digit ${answers[3][1]}"]`);
    check("a tap on a cell and a digit sets it", (await cellDigit(4, "B")) === String(answers[3][1]));
    await page.screenshot({ path: path.join(work, "phone.png"), fullPage: false });
  } finally {
    await browser.close();
    fs.rmSync(path.resolve(work, "profile-" + process.pid), { recursive: true, force: true });
  }
  check("no error or warning on the console", problems.length === 0, problems);
}

main().then(() => {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}, (error) => {
  console.log("FAILED: " + (error && error.stack || error));
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
