// A record and a setting that the game wrote are kept when the tab's process is killed in the
// middle of the next play: what IndexedDB acknowledged is on the disk, and a new tab reads it back.
import assert from "node:assert/strict";
import {after, before, test} from "node:test";
import {GRADE1_BEST, PHONE, launch, openGame, playToResult, probe, storeEntries, storeSettled, tapView, until,
        waitForPanel, waitGameTime} from "./harness.mjs";

let run;
before(async () => { run = await launch(); });
after(async () => { await run?.close(); });

// Kills every renderer of the browser with SIGKILL, as the system does to a tab it needs the memory of.
async function killRenderers(page) {
  const cdp = await run.browser.newBrowserCDPSession();
  const {processInfo} = await cdp.send("SystemInfo.getProcessInfo");
  const renderers = processInfo.filter((p) => p.type === "renderer").map((p) => p.id);
  assert.ok(renderers.length > 0, "the tab has a renderer process");
  const crashed = new Promise((done) => page.once("crash", done));
  for (const pid of renderers) process.kill(pid, "SIGKILL");
  await crashed;
  // A spare renderer killed with the rest may still be on the browser's books; a tab opened before
  // the browser has noticed would be handed the dead process and crash at once.
  await until("the browser to see its renderers gone", async () => {
    const now = (await cdp.send("SystemInfo.getProcessInfo")).processInfo;
    return !now.some((p) => renderers.includes(p.id));
  }, 30000);
  await cdp.detach();
}

test("what was stored survives the tab's process being killed mid-play", async () => {
  const context = await run.browser.newContext(PHONE);
  const page = await openGame(context, run.url + "?forced-play-time=6&seed=3");
  await tapView(page, "SettingButton");
  await waitForPanel(page, "SettingPanel");
  await waitGameTime(page, 0.6);
  await tapView(page, "LANGUAGE");
  await waitGameTime(page, 0.6);
  await tapView(page, "JAPANESE");
  await waitGameTime(page, 0.6);
  await page.evaluate(() => history.back());
  await waitForPanel(page, "MainPanel");
  await waitGameTime(page, 0.8);

  await tapView(page, "GradeButton1");
  await waitForPanel(page, "CourseSelectPanel");
  await tapView(page, "StartButton");
  await playToResult(page, "NextButton");
  await storeSettled(page);
  const before = await storeEntries(page);
  assert.ok(before[GRADE1_BEST] && before[GRADE1_BEST][1] > 0, "the first course has a best score");

  // The next course, killed while its questions are up.
  await tapView(page, "NextButton");
  const key = await until("the next play's first question", () => probe(page, "answer"), 90000);
  await page.touchscreen.tap(key.x, key.y);
  await waitGameTime(page, 0.3);
  assert.equal((await probe(page, "state")).playing, true);
  await killRenderers(page);

  const again = await openGame(context, run.url);
  const after = await storeEntries(again);
  assert.deepEqual(after[GRADE1_BEST], before[GRADE1_BEST]);
  assert.match(JSON.stringify(after.LANGUAGE), /JAPANESE/);
  assert.deepEqual(page.errors, []);
  assert.deepEqual(again.errors, []);
  await context.close();
});
