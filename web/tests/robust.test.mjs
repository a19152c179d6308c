// What the page survives: stored entries it cannot trust, and the loss of its WebGL context.
import assert from "node:assert/strict";
import {after, before, test} from "node:test";
import {GRADE1_BEST, PHONE, launch, openGame, pixelStats, probe, storeEntries, until, waitGameTime} from "./harness.mjs";

let run;
before(async () => { run = await launch(); });
after(async () => { await run?.close(); });

test("stored entries of the wrong shape are skipped with an error, and the rest are used", async () => {
  const context = await run.browser.newContext(PHONE);
  const seed = await context.newPage();
  await seed.goto(run.url + "version.txt");
  await seed.evaluate((best) => new Promise((done, fail) => {
    const open = indexedDB.open("hatchmath", 1);
    open.onupgradeneeded = () => open.result.createObjectStore("kv");
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction("kv", "readwrite");
      const kv = tx.objectStore("kv");
      kv.put(["i", 42], best);
      kv.put(["i", 2 ** 40], "APP_START_COUNTER");
      kv.put(7, "NOT_A_PAIR");
      kv.put(["x", "?"], "UNKNOWN_KIND");
      tx.oncomplete = () => { open.result.close(); done(); };
      tx.onerror = () => fail(tx.error);
    };
  }), GRADE1_BEST);
  await seed.close();

  const page = await openGame(context, run.url);
  const entries = await storeEntries(page);
  assert.deepEqual(entries[GRADE1_BEST], ["i", 42]);
  for (const key of ["APP_START_COUNTER", "NOT_A_PAIR", "UNKNOWN_KIND"])
    assert.ok(page.errors.some((e) => e.includes(`Stored setting ${key} `)), `${key} reported: ${page.errors}`);
  assert.equal(page.errors.length, 3, page.errors.join("\n"));
  await context.close();
});

test("the game draws again after its WebGL context is lost and restored", async () => {
  const context = await run.browser.newContext(PHONE);
  const page = await openGame(context, run.url);
  await page.evaluate(() => {
    self.hmLose = Module.canvas.getContext("webgl").getExtension("WEBGL_lose_context");
    self.hmLose.loseContext();
  });
  await waitGameTime(page, 0.3);
  await page.evaluate(() => self.hmLose.restoreContext());
  await until("the context back", () => page.evaluate(() => !Module.canvas.getContext("webgl").isContextLost()));
  await waitGameTime(page, 0.5);
  const grade = await probe(page, "view:GradeButton1");
  const stats = await pixelStats(page, await page.screenshot(), [[grade.x * 2, grade.y * 2]]);
  assert.ok(stats.colours > 40, `the menu is drawn again (${stats.colours} colours)`);
  assert.ok(stats.at[0][0] > stats.at[0][2] + 60, `the first grade's button is red again: ${stats.at[0]}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
