// The web page's figures, in headless Chromium: the first frame after navigation (median of several loads,
// each in a fresh profile) against the least SDL program built the same way, and the work of each frame
// while a piece is dragged. Prints rows of "measure  value".
//
//   node tools/bench_web.js PAGE_DIR [LOADS]      (NODE_PATH must reach puppeteer-core)
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");
const puppeteer = require("puppeteer-core");

const pageDir = process.argv[2];
const loads = Number(process.argv[3] || 5);

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(__dirname, "web_serve.py"), pageDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    let said = "";
    server.stdout.on("data", (d) => {
      said += String(d);
      const m = /^port (\d+)\n/.exec(said);
      if (m) resolve({ server, port: Number(m[1]) });
    });
    server.once("exit", (code) => reject(new Error("the server ended with " + code)));
  });
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

async function withBrowser(work) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "coral-bench-"));
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile, args });
  try {
    return await work(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function firstFrame(url) {
  return withBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName("coral-first-frame").length > 0, { timeout: 60000 });
    return page.evaluate(() => performance.getEntriesByName("coral-first-frame")[0].startTime);
  });
}

async function dragFrames(url) {
  return withBrowser(async (browser) => {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName("coral-first-frame").length > 0, { timeout: 60000 });
    await new Promise((r) => setTimeout(r, 3000));
    const s = JSON.parse(await page.evaluate(() => Module.ccall("coral_state_json", "string", [], [])));
    const slot = s.screen.slots.find((x) => x);
    const from = { x: slot[0] / 3, y: slot[1] / 3 };
    await page.evaluate(() => { Module.coralFrameMs.length = 0; });
    // Two seconds of a finger wandering over the board with the piece, never letting go on it.
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 0; i < 120; i++) {
      await page.touchscreen.touchMove(from.x + 120 * Math.sin(i / 10), from.y - 150 - 100 * Math.cos(i / 13));
      await new Promise((r) => setTimeout(r, 16));
    }
    const times = await page.evaluate(() => Module.coralFrameMs.slice());
    await page.touchscreen.touchMove(from.x, from.y);
    await page.touchscreen.touchEnd();
    return times;
  });
}

async function main() {
  const { server, port } = await serve();
  try {
    const base = `http://127.0.0.1:${port}/`;
    const game = [], minimal = [];
    for (let i = 0; i < loads; i++) {
      game.push(await firstFrame(base + "?attribution=1"));
      minimal.push(await firstFrame(base + "minimal/"));
    }
    const g = median(game), m = median(minimal);
    console.log(`web: first frame after navigation (ms)      ${g.toFixed(0)}`);
    console.log(`web: least SDL page's first frame (ms)      ${m.toFixed(0)}`);
    console.log(`web: first frame ratio (target <= 1.5)      ${(g / m).toFixed(2)}`);
    const frames = await dragFrames(base + "?attribution=1");
    console.log(`web: frame work during a drag, median (ms)  ${median(frames).toFixed(2)}`);
    console.log(`web: frame work during a drag, p99 (ms)     ${percentile(frames, 0.99).toFixed(2)}`);
    console.log(`web: frames timed during the drag           ${frames.length}`);
  } finally {
    server.kill();
  }
}

main().catch((e) => {
  console.error("bench_web: " + e.message);
  process.exit(1);
});
