// The browser build's figures, printed as one JSON object:
//   bundle       every file of build/web, raw and gzip -9 bytes (the goal: 1.5 MB gzip with the font)
//   firstFrame   ms from navigation to the first drawn frame, cold (fresh profile) and warm (the
//                offline copy and the HTTP cache filled), medians of RUNS
//   busyPlay     main-thread ms per frame (tick and draw) during a play answered by touch, at device
//                pixel ratio 2, and the page's frame interval; the software WebGL of a headless
//                machine bounds the interval, not the game
//
//   node web/bench.mjs [RUNS]        (make web-bench)
import {readdirSync, readFileSync} from "node:fs";
import {join} from "node:path";
import {gzipSync} from "node:zlib";
import {PHONE, SITE, launch, openGame, probe, tapView, until, waitForPanel} from "./tests/harness.mjs";

const RUNS = Number(process.argv[2] || 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];
const round = (x) => Math.round(x * 100) / 100;

function bundle() {
  const files = {};
  let raw = 0, gzip = 0;
  for (const name of readdirSync(SITE).sort()) {
    const body = readFileSync(join(SITE, name));
    const packed = gzipSync(body, {level: 9}).length;
    files[name] = {raw: body.length, gzip: packed};
    raw += body.length;
    gzip += packed;
  }
  return {raw, gzip, files};
}

async function firstFrameMs(page, phases) {
  await until("the first frame", () => page.evaluate(() => performance.getEntriesByName("hatchmath-first-frame").length > 0));
  const marks = await page.evaluate(() => Object.fromEntries(
    ["hatchmath-main", "hatchmath-started", "hatchmath-first-frame"].map((n) => [n, performance.getEntriesByName(n)[0].startTime])));
  // Where the time goes: files and compiling until main, the game's start, its first frame.
  if (phases) phases.push({main: round(marks["hatchmath-main"]),
                           start: round(marks["hatchmath-started"] - marks["hatchmath-main"]),
                           frame: round(marks["hatchmath-first-frame"] - marks["hatchmath-started"])});
  return marks["hatchmath-first-frame"];
}

async function firstFrames(run) {
  const cold = [], warm = [], coldPhases = [];
  for (let i = 0; i < RUNS; ++i) {
    const context = await run.browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(run.url);
    cold.push(await firstFrameMs(page, coldPhases));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until("the worker's control", () => page.evaluate(() => !!navigator.serviceWorker.controller));
    await page.reload();
    warm.push(await firstFrameMs(page));
    await context.close();
  }
  return {coldMs: round(median(cold)), warmMs: round(median(warm)), cold: cold.map(round), warm: warm.map(round),
          coldPhases};
}

async function busyPlay(run) {
  const context = await run.browser.newContext(PHONE);
  const page = await openGame(context, run.url + "?forced-play-time=20&seed=11");
  await tapView(page, "GradeButton1");
  await waitForPanel(page, "CourseSelectPanel");
  await tapView(page, "StartButton");
  await until("a question", () => probe(page, "answer"), 90000);
  // Answer through the play, sampling the page's frame intervals on the way.
  await page.evaluate(() => {
    self.hmIntervals = [];
    let last = performance.now();
    const step = (now) => {
      self.hmIntervals.push(now - last);
      last = now;
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  const end = Date.now() + 15000;
  while (Date.now() < end) {
    const key = await probe(page, "answer");
    if (key) await page.touchscreen.tap(key.x, key.y);
    await page.waitForTimeout(150);
  }
  const frames = await probe(page, "frames");
  const intervals = (await page.evaluate(() => self.hmIntervals)).slice(1);
  const state = await probe(page, "state");
  await context.close();
  return {pixels: `${state.width}x${state.height}`, frames: frames.length, mainThreadMedianMs: round(median(frames)),
          mainThreadP95Ms: round(percentile(frames, 0.95)), intervalMedianMs: round(median(intervals)),
          intervalP95Ms: round(percentile(intervals, 0.95))};
}

const run = await launch();
try {
  const figures = {bundle: bundle(), firstFrame: await firstFrames(run), busyPlay: await busyPlay(run)};
  console.log(JSON.stringify(figures, null, 2));
} finally {
  await run.close();
}
