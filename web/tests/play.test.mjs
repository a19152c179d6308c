// The game in a real browser: it draws, a course is played to its result by touch on the drawn
// keypad, and what the play and the settings stored is there after a reload. Screenshots of each
// step go to build/web-shots/ for a person to look at.
import assert from "node:assert/strict";
import {mkdirSync} from "node:fs";
import {join} from "node:path";
import {after, before, describe, test} from "node:test";
import {GRADE1_BEST, PHONE, SITE, TABLET, launch, openGame, pixelStats, playToResult, probe, storeEntries,
        storeSettled, tapView, until, waitForPanel, waitGameTime} from "./harness.mjs";

const SHOTS = join(SITE, "..", "web-shots");
mkdirSync(SHOTS, {recursive: true});

let run;
before(async () => { run = await launch(); });
after(async () => { await run?.close(); });

for (const [size, device] of [["phone", PHONE], ["tablet", TABLET]]) {
  describe(`on a ${size}`, () => {
    test("the main menu is drawn, not a blank canvas", async () => {
      const context = await run.browser.newContext(device);
      const page = await openGame(context, run.url);
      const state = await probe(page, "state");
      assert.equal(state.width, device.viewport.width * 2, "the drawing buffer follows the pixel ratio");
      const grade = await probe(page, "view:GradeButton1");
      const png = await page.screenshot({path: join(SHOTS, `main-${size}.png`)});
      const stats = await pixelStats(page, png, [[grade.x * 2, grade.y * 2], [4, state.height / 2]]);
      assert.ok(stats.colours > 40, `a drawn menu has many colours, found ${stats.colours}`);
      assert.ok(stats.offBackground > 0.1, `buttons and title cover the paper (${stats.offBackground})`);
      const [button] = stats.at;
      assert.ok(button[0] > button[2] + 60, `the first grade's button is red, found ${button}`);
      assert.deepEqual(page.errors, []);
      await context.close();
    });

  });
}

// The whole course once, at the phone's size: the tablet's layout is the same screens, scaled.
test("a course played by touch reaches its result, and its record survives a reload", async () => {
  const [size, device] = ["phone", PHONE];
  const context = await run.browser.newContext(device);
  const page = await openGame(context, run.url + "?forced-play-time=8&seed=7");
  await tapView(page, "GradeButton1");
  await waitForPanel(page, "CourseSelectPanel");
  await tapView(page, "StartButton");
  await waitForPanel(page, "QuestionPanel");
  // Mid-play, once the first question is up.
  await until("the first question", () => probe(page, "answer"), 60000);
  await page.screenshot({path: join(SHOTS, `play-${size}.png`)});
  const taps = await playToResult(page, "NextButton");
  assert.ok(taps >= 3, `the keypad took the answers (${taps} taps)`);
  // The first touch started Web Audio, and the mixer's blocks are being queued.
  const audio = await page.evaluate(() => ({state: Module.hatchmathAudio.context?.state,
                                             queued: Module.hatchmathAudio.nextTime}));
  assert.equal(audio.state, "running");
  assert.ok(audio.queued > 1, `seconds of sound queued: ${audio.queued}`);
  await waitGameTime(page, 0.8);
  await page.screenshot({path: join(SHOTS, `result-${size}.png`)});
  await storeSettled(page);
  const played = await storeEntries(page);
  assert.ok(played[GRADE1_BEST] && played[GRADE1_BEST][1] > 0, `a best score is stored: ${played[GRADE1_BEST]}`);

  // A setting changed through the settings screen.
  await tapView(page, "ExitButton");
  await waitForPanel(page, "CourseSelectPanel");
  await waitGameTime(page, 0.5);
  // The browser's back is the game's back.
  await page.evaluate(() => history.back());
  await waitForPanel(page, "MainPanel");
  await waitGameTime(page, 0.8);
  await tapView(page, "SettingButton");
  await waitForPanel(page, "SettingPanel");
  await waitGameTime(page, 0.6);
  await tapView(page, "LANGUAGE");
  await waitGameTime(page, 0.6);
  await tapView(page, "JAPANESE");
  await waitGameTime(page, 0.6);
  await storeSettled(page);
  assert.deepEqual(page.errors, []);

  await page.reload();
  await waitForPanel(page, "MainPanel");
  const reloaded = await storeEntries(page);
  assert.deepEqual(reloaded[GRADE1_BEST], played[GRADE1_BEST], "the best score came back from the disk");
  assert.match(JSON.stringify(reloaded.LANGUAGE), /JAPANESE/);
  assert.deepEqual(page.errors, []);
  await context.close();
});
