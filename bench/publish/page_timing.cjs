// How soon the page of `lettercross --html` can be played, in Debian's
// headless Chromium: the median over several loads of the time from the
// navigation's start to the end of the page's script (the first puzzles
// drawn and the keys listening), to the last puzzle made, and the page's
// size. Uses the puppeteer-core that
// the browser test installs.
//   node page_timing.cjs PAGE.html NODE_MODULES_FOLDER [LOADS]
"use strict";
const fs = require("fs");
const path = require("path");

const [page, modules, loads = "15"] = process.argv.slice(2);
const puppeteer = require(path.join(path.resolve(modules), "puppeteer-core"));

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu"],
  });
  const times = [];
  const scripts = [];
  const completes = [];
  try {
    const tab = await browser.newPage();
    for (let i = 0; i < +loads; i++) {
      await tab.goto("file://" + path.resolve(page), { waitUntil: "load" });
      await tab.waitForSelector("html[data-complete]");
      const [ready, script, complete] = await tab.evaluate(() => [
        +document.documentElement.getAttribute("data-ready"),
        +document.documentElement.getAttribute("data-script-ms"),
        +document.documentElement.getAttribute("data-complete"),
      ]);
      times.push(ready);
      scripts.push(script);
      completes.push(complete);
    }
  } finally {
    await browser.close();
  }
  const median = (list) => list.slice().sort((a, b) => a - b)[Math.floor(list.length / 2)];
  console.log(`size ${fs.statSync(page).size} bytes; interactive after ${median(times).toFixed(1)} ms ` +
              `(median of ${loads}; the script's own part ${median(scripts).toFixed(1)} ms); ` +
              `every puzzle made after ${median(completes).toFixed(1)} ms`);
})();
