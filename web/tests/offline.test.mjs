// The installable app: after one visit the game loads and plays with the server gone, Chromium's
// installability checks pass, and a new build replaces the offline copy once without stopping a
// play in progress.
import assert from "node:assert/strict";
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {after, before, test} from "node:test";
import {startServer} from "../serve.mjs";
import {LAUNCH_ARGS, PHONE, SITE, chromiumPath, launch, openGame, probe, tapView, until, waitForPanel} from "./harness.mjs";
import {chromium} from "playwright-core";

let run;
before(async () => { run = await launch(); });
after(async () => { await run?.close(); });

async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until("the worker's control", () => page.evaluate(() => !!navigator.serviceWorker.controller));
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test("the manifest and the worker pass Chromium's installability checks", async () => {
  // Chromium offers no install in a private window, which every plain context is: this one keeps a
  // profile of its own.
  const profile = mkdtempSync(join(tmpdir(), "hatchmath-profile-"));
  const context = await chromium.launchPersistentContext(profile, {...PHONE, executablePath: chromiumPath(),
    args: LAUNCH_ARGS});
  const page = await openGame(context, run.url);
  await controlled(page);
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send("Page.getAppManifest");
  assert.deepEqual(manifest.errors, []);
  const parsed = JSON.parse(manifest.data);
  assert.equal(parsed.orientation, "portrait");
  assert.deepEqual(parsed.icons.map((i) => i.sizes).sort(), ["192x192", "512x512"]);
  const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  assert.deepEqual(page.errors, []);
  await context.close();
  rmSync(profile, {recursive: true, force: true});
});

test("after one visit the game loads and plays with the network off", async () => {
  // A server of its own, so it can be shut down.
  const site = await startServer(SITE, 0);
  const context = await run.browser.newContext(PHONE);
  const page = await openGame(context, site.url);
  await controlled(page);
  await new Promise((done) => site.server.close(done));
  site.server.closeAllConnections?.();
  await context.setOffline(true);

  const offline = await openGame(context, site.url);
  await tapView(offline, "GradeButton1");
  await waitForPanel(offline, "CourseSelectPanel");
  await tapView(offline, "StartButton");
  const key = await until("a question", () => probe(offline, "answer"), 90000);
  await offline.touchscreen.tap(key.x, key.y);
  assert.equal((await probe(offline, "state")).playing, true);
  assert.deepEqual(offline.errors, []);
  await context.close();
});

test("a new build replaces the offline copy once, and the play in progress goes on", async () => {
  const dir = mkdtempSync(join(tmpdir(), "hatchmath-site-"));
  cpSync(SITE, dir, {recursive: true});
  const site = await startServer(dir, 0);
  try {
    const context = await run.browser.newContext(PHONE);
    const page = await openGame(context, site.url);
    await controlled(page);
    const [first] = await cacheNames(page);
    await tapView(page, "GradeButton1");
    await waitForPanel(page, "CourseSelectPanel");
    await tapView(page, "StartButton");
    await until("a question", () => probe(page, "answer"), 90000);

    // The next build: another version, another page.
    const worker = readFileSync(join(dir, "sw.js"), "utf8");
    const version = worker.match(/const VERSION = "([^"]+)"/)[1];
    writeFileSync(join(dir, "sw.js"), worker.replace(version, "next-" + version));
    const pageFile = join(dir, "index.html");
    writeFileSync(pageFile, readFileSync(pageFile, "utf8").replace("<title>HatchMath</title>", "<title>HatchMath, next</title>"));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await until("the new build's cache alone", async () => {
      const names = await cacheNames(page);
      return names.length === 1 && names[0] === "hatchmath-next-" + version;
    }, 60000);
    assert.equal(first, "hatchmath-" + version);
    const framesBefore = (await probe(page, "state")).frames;
    const key = await until("the play's next question", () => probe(page, "answer"), 90000);
    await page.touchscreen.tap(key.x, key.y);
    const state = await probe(page, "state");
    assert.equal(state.panel, "QuestionPanel");
    assert.ok(state.frames > framesBefore, "the play kept running");

    await page.reload();
    await waitForPanel(page, "MainPanel");
    assert.equal(await page.title(), "HatchMath, next");
    assert.deepEqual(await cacheNames(page), ["hatchmath-next-" + version]);
    assert.deepEqual(page.errors, []);
    await context.close();
  } finally {
    await new Promise((done) => site.server.close(done));
    rmSync(dir, {recursive: true, force: true});
  }
});
