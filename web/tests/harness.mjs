// What every browser test shares: the built site served on a free localhost port, the system's
// Chromium driven by playwright-core (no browser download), a phone-shaped touch context, the
// page's probe (app/web/WebProbe.cpp), taps through real touch events, and a record of every
// console error.
import {execFileSync} from "node:child_process";
import {existsSync} from "node:fs";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";
import {chromium} from "playwright-core";
import {startServer} from "../serve.mjs";

const HERE = dirname(fileURLToPath(import.meta.url));
export const SITE = process.env.HATCHMATH_WEB_SITE || join(HERE, "..", "..", "build", "web");

export const PHONE = {viewport: {width: 390, height: 844}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
export const TABLET = {viewport: {width: 820, height: 1180}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};

// The browser on PATH (or $CHROMIUM): users' browsers live in many places.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], {encoding: "utf8"}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on PATH; run scripts/setup-deps or set CHROMIUM");
}

// Without the first ones Chromium keeps calling out to hosts a closed network refuses.
export const LAUNCH_ARGS = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
                            "--no-first-run", "--disable-quic"];

export async function launch() {
  if (!existsSync(join(SITE, "sw.js"))) throw new Error(`no site at ${SITE}: run make web`);
  const site = await startServer(SITE, 0);
  // A machine busy with other builds may take minutes to start a browser; ctest's timeout bounds it.
  const browser = await chromium.launch({executablePath: chromiumPath(), args: LAUNCH_ARGS, timeout: 600000});
  return {
    url: site.url,
    server: site.server,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => site.server.close(done));
    },
  };
}

// A page whose console errors and uncaught exceptions are kept in page.errors.
export async function openGame(context, url) {
  const page = await context.newPage();
  watch(page);
  await page.goto(url);
  await waitForPanel(page, "MainPanel");
  await waitGameTime(page, 1.5);  // past the opening curtain
  // From the second start on, the menu may open with a suggestion of our other apps over it.
  if ((await probe(page, "state")).dialog === "OtherAppDialog") {
    await page.keyboard.press("Escape");
    await until("the suggestion to close", async () => (await probe(page, "state")).dialog === "");
    await waitGameTime(page, 0.6);
  }
  return page;
}

export function watch(page) {
  // A machine busy with other builds may take far longer than playwright's 30 s to load the page.
  page.setDefaultNavigationTimeout(180000);
  page.errors = [];
  page.on("console", (m) => {
    if (m.type() === "error") page.errors.push(m.text());
  });
  page.on("pageerror", (e) => page.errors.push(String(e)));
}

export async function probe(page, what) {
  return page.evaluate((w) => {
    if (!self.Module || !Module.calledRun) return null;
    return JSON.parse(Module.ccall("hm_probe", "string", ["string"], [w]));
  }, what);
}

export async function until(what, check, timeoutMs = 30000, stepMs = 100) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, stepMs));
  }
}

export async function waitForPanel(page, panel, timeoutMs = 60000) {
  return until(`panel ${panel}`, async () => {
    const s = await probe(page, "state");
    return s && s.panel === panel && s;
  }, timeoutMs);
}

// Waits for `seconds` of the game's own time, however slowly the browser draws (a loaded machine's
// software WebGL may give a few frames a second, and the game's step is capped at 0.1 s).
export async function waitGameTime(page, seconds, timeoutMs = 60000) {
  const start = (await probe(page, "state")).time;
  return until(`${seconds} s of game time`, async () => (await probe(page, "state")).time >= start + seconds,
               timeoutMs, 50);
}

export async function waitForView(page, name, timeoutMs = 30000) {
  return until(`view ${name}`, () => probe(page, "view:" + name), timeoutMs);
}

// A finger on the drawn view, through the browser's touch events.
export async function tapView(page, name, timeoutMs = 30000) {
  const at = await waitForView(page, name, timeoutMs);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

// Plays the running course by tapping the keys of each right answer until the result's button
// `resultButton` shows; returns the number of keys tapped.
export async function playToResult(page, resultButton = "NextButton", timeoutMs = 180000) {
  let taps = 0;
  await until("the result", async () => {
    if (await probe(page, "view:" + resultButton)) return true;
    const key = await probe(page, "answer");
    if (key) {
      await page.touchscreen.tap(key.x, key.y);
      ++taps;
      // The pad takes the press on the next frame; asking before then would tap it twice.
      await waitGameTime(page, 0.15);
    }
    return false;
  }, timeoutMs, 50);
  return taps;
}

export async function storeEntries(page) {
  return page.evaluate(() => Object.fromEntries(Module.hatchmathStore.entries));
}

// Resolves once every write the game made has been acknowledged by IndexedDB.
export async function storeSettled(page) {
  return until("the store's writes", () =>
    page.evaluate(() => Module.hatchmathStore.pending === 0 && Module.hatchmathStore.failed === 0));
}

// Colour statistics of a screenshot, computed by the browser's own PNG decoder.
export async function pixelStats(page, png, points = []) {
  return page.evaluate(async ({b64, points}) => {
    const blob = await (await fetch("data:image/png;base64," + b64)).blob();
    const image = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext("2d");
    g.drawImage(image, 0, 0);
    const data = g.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    let offBackground = 0;
    for (let i = 0; i < data.length; i += 4 * 7) {
      colours.add((data[i] >> 3) << 10 | (data[i + 1] >> 3) << 5 | data[i + 2] >> 3);
      if (Math.abs(data[i] - 255) + Math.abs(data[i + 1] - 246) + Math.abs(data[i + 2] - 229) > 30) ++offBackground;
    }
    const at = points.map(([x, y]) => {
      const i = (Math.round(y) * image.width + Math.round(x)) * 4;
      return [data[i], data[i + 1], data[i + 2]];
    });
    return {width: image.width, height: image.height, colours: colours.size,
            offBackground: offBackground / (data.length / (4 * 7)), at};
  }, {b64: png.toString("base64"), points});
}

export const GRADE1_BEST =
  "P_PLAYER_1_FIRST_GRADE_NORMAL_COURSE_G1_01_TITLE_COURSE_G1_01_SUBTITLE";
