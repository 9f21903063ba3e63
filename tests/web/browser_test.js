// The game's page played in headless Chromium through the browser's real input path: at a phone's size
// (390x844 at ratio 3) the tutorial's first move by touch, then a reload that must bring back the same
// board, score, gold and balance from IndexedDB; at 1280x800 a move with the mouse. The first game screen
// is compared with the native game's --screenshot of the same size, and every key's money and line breaks
// with the native game's --dump-text-rules.
//
//   node browser_test.js PAGE_DIR NATIVE_CORAL WORK_DIR
//
// Needs puppeteer-core (NODE_PATH) and Debian's chromium. Exit status 0 passed, 1 failed, 77 skipped.
"use strict";

const fs = require("fs");
const path = require("path");
const { spawn, execFileSync } = require("child_process");

const [pageDir, nativeCoral, work] = process.argv.slice(2);
if (!pageDir || !nativeCoral || !work) {
  console.error("usage: node browser_test.js PAGE_DIR NATIVE_CORAL WORK_DIR");
  process.exit(2);
}
let puppeteer;
try {
  puppeteer = require("puppeteer-core");
} catch (e) {
  console.log("SKIP: puppeteer-core is not installed (tools/setup.sh installs it)");
  process.exit(77);
}
const chromium = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find((p) => fs.existsSync(p));
if (!chromium) {
  console.log("SKIP: no chromium (tools/setup.sh installs it)");
  process.exit(77);
}
fs.mkdirSync(work, { recursive: true });

function fail(why) {
  throw new Error(why);
}

// The page's own server on a free port of its own, so that tests run side by side never meet.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(__dirname, "../../tools/web_serve.py"), pageDir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    let said = "";
    server.stdout.on("data", (d) => {
      said += String(d);
      if (!said.includes("\n")) return;
      const m = /^port (\d+)\n/.exec(said);
      if (!m) reject(new Error("the server said: " + said));
      else resolve({ server, port: Number(m[1]) });
    });
    server.once("exit", (code) => reject(new Error("the server ended with " + code)));
  });
}

async function state(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall("coral_state_json", "string", [], [])));
}

async function waitFor(page, what, test, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > until) fail("timed out waiting for " + what + "; last state: " + JSON.stringify(s).slice(0, 400));
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function openPage(browser, url, viewport) {
  const page = await browser.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.type() + ": " + m.text()));
  page.on("pageerror", (e) => log.push("pageerror: " + e.message));
  page.coralLog = log;
  await page.setViewport(viewport);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("coral-first-frame").length > 0, { timeout: 60000 });
  return page;
}

// The tutorial waits for the loading screen to end and its board to be laid out.
async function waitForBoard(page) {
  return waitFor(page, "the board", (s) => s.screen && s.screen.cells && s.screen.slots && s.screen.slots.some((x) => x), 30);
}

// Screen pixels (the game's) to the page's CSS pixels.
function css(p, ratio) {
  return { x: p[0] / ratio, y: p[1] / ratio };
}

async function touchDrag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 12; i++) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 12, from.y + ((to.y - from.y) * i) / 12);
    await new Promise((r) => setTimeout(r, 30));
  }
  await page.touchscreen.touchEnd();
}

async function mouseDrag(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 12; i++) {
    await page.mouse.move(from.x + ((to.x - from.x) * i) / 12, from.y + ((to.y - from.y) * i) / 12);
    await new Promise((r) => setTimeout(r, 30));
  }
  await page.mouse.up();
}

// The board cells a piece of `shape` (offsets, y downwards) covers with its first square on cell `at`, if
// it fits there.
function placement(s, shape, at) {
  const width = 10;
  const filled = new Set(s.filled);
  const col0 = at % width, row0 = Math.floor(at / width);
  const targets = [];
  for (const [dx, dy] of shape) {
    const col = col0 + dx, row = row0 + dy;
    if (col < 0 || col >= width || row < 0 || row >= s.screen.cells.length / width) return null;
    const index = row * width + col;
    if (filled.has(index) || !s.screen.cells[index]) return null;
    targets.push(index);
  }
  return targets;
}

// The placement that completes the most rows and columns (the lowest on the board among equals).
function bestMove(s, pieces) {
  let best = null;
  for (let slot = 0; slot < 3; slot++) {
    if (!s.screen.slots[slot] || s.tray[slot] < 0) continue;
    const shape = pieces.find((p) => p.id === s.tray[slot]).cells;
    for (let at = s.screen.cells.length - 1; at >= 0; at--) {
      const targets = placement(s, shape, at);
      if (!targets) continue;
      const filled = new Set([...s.filled, ...targets]);
      let lines = 0;
      for (let i = 0; i < 10; i++) {
        let row = true, column = true;
        for (let j = 0; j < 10; j++) {
          row = row && filled.has(i * 10 + j);
          column = column && filled.has(j * 10 + i);
        }
        lines += row + column;
      }
      const score = lines * 1000 + Math.max(...targets);
      if (!best || score > best.score) best = { slot, targets, score };
    }
  }
  return best;
}

// The drag that drops a tray piece onto `targets`: its middle over their middle, the pointer below it by
// the lift the dragged piece rides at.
function dropPoint(s, targets) {
  const xs = targets.map((i) => s.screen.cells[i][0]);
  const ys = targets.map((i) => s.screen.cells[i][1]);
  return [(Math.min(...xs) + Math.max(...xs)) / 2, (Math.min(...ys) + Math.max(...ys)) / 2 + s.screen.liftPx];
}

// The page's --dump-text-rules lines against the native game's, key by key; the first difference fails.
function compareTextRules(page, native) {
  if (page.length !== native.length) fail(`the page writes ${page.length} keys' texts, the native game ${native.length}`);
  for (const [i, n] of native.entries()) {
    const p = page[i];
    if (p.key !== n.key) fail(`key ${i} is ${p.key} in the page, ${n.key} in the native game`);
    for (const what of ["money", "counts"]) {
      const k = n[what].findIndex((x, j) => x !== p[what][j]);
      if (k >= 0) fail(`${n.key}: the page writes ${what} ${JSON.stringify(p[what][k])} where the native game writes ${JSON.stringify(n[what][k])}`);
    }
    const longer = p.breaks.length > n.breaks.length ? p.breaks : n.breaks;
    const k = longer.findIndex((x, j) => JSON.stringify(p.breaks[j]) !== JSON.stringify(n.breaks[j]));
    if (k >= 0) fail(`${n.key}: the page breaks ${JSON.stringify(p.breaks[k])} where the native game breaks ${JSON.stringify(n.breaks[k])}`);
  }
}

function comparePictures(file) {
  const out = execFileSync("/usr/bin/python3", [path.join(__dirname, "png_diff.py"), ...file]).toString();
  return JSON.parse(out);
}

async function main() {
  const { server, port } = await startServer();
  const profile = fs.mkdtempSync(path.join(work, "profile-"));
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args });
  const results = [];
  try {
    const base = `http://127.0.0.1:${port}/`;
    // A player in Germany: its texts carry the Latin script's accents, and its first cash reward leads on to
    // a payout method, whose form takes typed text.
    const scenario = "?country=Germany&attribution=1&attribution_after=0";
    const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const ratio = 3;

    // --- A new player at phone size: the tutorial's three moves by touch. ---
    let page = await openPage(browser, base + scenario, phone);
    const firstFrame = await page.evaluate(() => performance.getEntriesByName("coral-first-frame")[0].startTime);
    results.push(`first frame ${firstFrame.toFixed(0)} ms after navigation`);
    // Money and line breaks in every key as the native game writes them: the page's ICU carries only part of
    // ICU's data, and a locale or dictionary left out shows here ("€0" for "0,00 €", Thai broken inside words).
    const pageRules = (await page.evaluate(() => Module.ccall("coral_text_rules", "string", [], []))).trim().split("\n");
    const nativeRules = execFileSync(nativeCoral, ["--dump-text-rules"], { stdio: ["ignore", "pipe", "ignore"] }).toString().trim().split("\n");
    compareTextRules(pageRules.map((l) => JSON.parse(l)), nativeRules.map((l) => JSON.parse(l)));
    results.push(`money, counts and line breaks of all ${nativeRules.length} keys as the native game writes them`);
    let s = await waitForBoard(page);
    if (s.screen.width !== 390 * ratio || s.screen.height !== 844 * ratio)
      fail(`the game's screen is ${s.screen.width}x${s.screen.height}, not the canvas's 1170x2532 pixels`);
    // The loading screen covers the board for its last second; the picture is of the board itself.
    await new Promise((r) => setTimeout(r, 2500));
    await page.screenshot({ path: path.join(work, "phone-first-game.png") });
    // Each step's piece is in slot 1; its top-left square goes on the step's cell.
    const steps = [{ cells: [84, 85] }, { cells: [36, 46, 56] }, { cells: [42] }];
    for (const [k, step] of steps.entries()) {
      s = await waitFor(page, `tutorial step ${k + 1}'s piece`, (x) => x.tray[1] >= 0 && x.screen.slots && x.screen.slots[1], 10);
      const scoreBefore = s.score;
      // The step's piece grows into its slot first; a drag that starts before then is retried.
      for (let attempt = 0; attempt < 5 && s.score === scoreBefore; attempt++) {
        await touchDrag(page, css(s.screen.slots[1], ratio), css(dropPoint(s, step.cells), ratio));
        await new Promise((r) => setTimeout(r, 1500));
        s = await state(page);
      }
      if (s.score === scoreBefore) fail(`tutorial step ${k + 1}: the piece dragged by touch onto ${step.cells} did not score`);
    }
    s = await waitFor(page, "the first normal game", (x) => x.tray.every((id) => id >= 0) && x.filled.length === 0, 10);
    results.push(`tutorial by touch at 390x844@3: three steps, score ${s.score}`);
    // The drags moved no part of the page itself.
    const scrolled = await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]);
    if (scrolled[0] !== 0 || scrolled[1] !== 0 || scrolled[2] !== 1) fail(`the page scrolled or zoomed under the drags: ${scrolled}`);
    // Turned to landscape, the canvas follows at the same pixel ratio.
    await page.setViewport({ ...phone, width: 844, height: 390 });
    s = await waitFor(page, "the landscape screen", (x) => x.screen.width === 844 * ratio && x.screen.height === 390 * ratio, 10);
    await page.setViewport(phone);
    s = await waitFor(page, "the portrait screen again", (x) => x.screen.width === 390 * ratio && x.screen.height === 844 * ratio, 10);
    results.push("rotation: the game's screen followed the canvas to 2532x1170 and back");
    await page.waitForFunction(() => Module.coralStorageIdle(), { timeout: 10000 });
    await page.close();

    // --- The desktop's size, a move played with the mouse; a reload brings back the same game. ---
    const desktop = { width: 1280, height: 800, deviceScaleFactor: 1 };
    page = await openPage(browser, base + scenario, desktop);
    s = await waitFor(page, "the normal game", (x) => x.screen.slots && x.tray.every((id) => id >= 0), 30);
    await new Promise((r) => setTimeout(r, 2500));
    s = await state(page);
    const pieces = JSON.parse(execFileSync(nativeCoral, ["--dump-pieces"], { stdio: ["ignore", "pipe", "ignore"] }).toString());
    let moved = false;
    for (let slotIndex = 0; slotIndex < 3 && !moved; slotIndex++) {
      if (!s.screen.slots[slotIndex] || s.tray[slotIndex] < 0) continue;
      const shape = pieces.find((p) => p.id === s.tray[slotIndex]).cells;
      let targets = null;
      for (let at = s.screen.cells.length - 1; at >= 0 && !targets; at--) targets = placement(s, shape, at);
      if (!targets) continue;
      await mouseDrag(page, css(s.screen.slots[slotIndex], 1), css(dropPoint(s, targets), 1));
      await new Promise((r) => setTimeout(r, 1000));
      const now = await state(page);
      if (now.filled.length !== s.filled.length || now.score !== s.score) {
        moved = true;
        results.push(`a move by mouse at 1280x800: piece ${s.tray[slotIndex]} onto cells ${targets.join(",")}, score ${now.score}`);
      }
    }
    if (!moved) fail("no piece could be placed with the mouse at 1280x800");
    await page.waitForFunction(() => Module.coralStorageIdle(), { timeout: 10000 });
    const before = await state(page);
    await page.close();
    page = await openPage(browser, base + scenario, desktop);
    const after = await waitFor(page, "the game after the reload", (x) => x.screen.slots && x.filled.length > 0 && x.money.balance, 30);
    for (const k of ["score", "best", "gold", "filled", "tray"]) {
      if (JSON.stringify(before[k]) !== JSON.stringify(after[k]))
        fail(`after the reload ${k} is ${JSON.stringify(after[k])}, was ${JSON.stringify(before[k])}`);
    }
    if (before.money.balance !== after.money.balance)
      fail(`after the reload the balance reads ${after.money.balance}, was ${before.money.balance}`);
    results.push(`reload: the same board (${after.filled.length} cells), score ${after.score}, gold ${after.gold}, balance ${after.money.balance}`);

    // --- Played on with the mouse until the score bar fills; the reward popup's cash view is closed. ---
    s = after;
    let reward = null;
    for (let move = 0; move < 60 && !reward; move++) {
      const best = bestMove(s, pieces);
      if (!best) fail(`no move left after ${move} moves, score ${s.score}, before the score bar filled`);
      await mouseDrag(page, css(s.screen.slots[best.slot], 1), css(dropPoint(s, best.targets), 1));
      await new Promise((r) => setTimeout(r, 1200));
      s = await state(page);
      if (s.money.rewardShown) reward = s;
      else s = await waitFor(page, "a full tray", (x) => x.money.rewardShown || x.tray.some((id) => id >= 0), 5);
      if (s.money.rewardShown) reward = s;
    }
    if (!reward) fail("the score bar did not fill within 60 moves");
    reward = await waitFor(page, "the reward popup's cash view", (x) => x.money.rewardCashView && x.screen.controls.BtnRewardOK, 10);
    await new Promise((r) => setTimeout(r, 1000));  // the popup grows in before its button takes a press
    reward = await state(page);
    // Its two confirm buttons (the first cash reward's of some countries, and the usual one) share a place.
    const ok = reward.screen.controls.BtnRewardOK;
    await page.mouse.click(ok[0], ok[1]);
    s = await waitFor(page, "the reward popup to close", (x) => !x.money.rewardShown, 10);
    results.push(`score bar filled at score ${reward.score}: the cash view paid ${reward.money.rewardMoney} (total ${reward.money.rewardTotal}), closed by its button; balance ${s.money.balance}`);
    if (s.money.balance === before.money.balance) fail(`the balance still reads ${s.money.balance} after the cash reward`);

    // --- In Germany the first cash reward leads on to a payout method: its account typed as a phone's
    // on-screen keyboard does, into the page's hidden input element. ---
    const press = async (name) => {
      const x = await waitFor(page, name + " to show", (y) => y.screen.controls.shown.includes(name), 10);
      await new Promise((r) => setTimeout(r, 600));  // a view that grows in takes no press before it stands
      const p = x.screen.controls[name];
      await page.mouse.click(p[0], p[1]);
    };
    const account = "max.muster@post.de";
    await press("BtnPayoutB");  // the method whose account is an e-mail address
    for (const field of ["AccountField", "ConfirmField"]) {
      await press(field);
      await page.waitForFunction(() => document.activeElement && document.activeElement.id === "text-input", { timeout: 5000 })
        .catch(() => fail(`pressing the ${field} did not focus the page's text input (no on-screen keyboard would come)`));
      await page.keyboard.sendCharacter(account);  // what an on-screen keyboard's input event carries
      await new Promise((r) => setTimeout(r, 300));
    }
    await press("BtnBindConfirm");
    await new Promise((r) => setTimeout(r, 3000));
    await page.waitForFunction(() => Module.coralStorageIdle(), { timeout: 10000 });
    const stored = await page.evaluate(() => ["rewardStr", "Germany2BindingStr"].map((k) => Module.ccall("coral_stored_text", "string", ["string"], [k])));
    if (stored[1] !== account) fail(`the store holds ${JSON.stringify(stored[1])} for the account typed through the hidden input element (reward ${stored[0]})`);
    // What was typed never reaches the console, where the game's log goes.
    if (page.coralLog.some((line) => line.includes(account))) fail("the typed account appears in the page's console");
    results.push(`payout account typed through the hidden input element and stored: ${account}`);
    await page.close();

    // --- The first game screen beside the native game's picture of the same size. ---
    const nativeShot = path.join(work, "native-first-game.png");
    execFileSync(nativeCoral, ["--headless", "--size", "1170x2532", "--frames", "240", "--data-dir", path.join(work, "native-data"),
      "--host", "sim", "--host-address", scenario.slice(1), "--screenshot", nativeShot], { stdio: "ignore" });
    const diff = comparePictures([path.join(work, "phone-first-game.png"), nativeShot]);
    results.push(`screenshot against the native game: ${(100 * diff.share).toFixed(2)}% of pixels differ by more than ${diff.threshold} ` +
                 `(mean difference ${diff.mean.toFixed(2)} of 255)`);
    if (diff.share > 0.05) fail(`the page's first game screen differs from the native one in ${(100 * diff.share).toFixed(1)}% of its pixels`);
  } catch (e) {
    for (const p of await browser.pages()) if (p.coralLog) console.error(p.coralLog.slice(-40).join("\n"));
    throw e;
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
    for (const r of results) console.log("browser: " + r);
  }
}

main().then(() => console.log("browser test: passed"), (e) => {
  console.error("browser test: FAILED: " + e.message);
  process.exit(1);
});
