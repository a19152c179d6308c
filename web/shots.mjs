// Screenshots of the browser build at a phone's and a tablet's size: the main menu, a play and the
// result, into docs/screenshots/web-*.png.
//
//   node web/shots.mjs [FOLDER]
import {join} from "node:path";
import {launch, openGame, playToResult, probe, tapView, until, waitForPanel, waitGameTime} from "./tests/harness.mjs";

const OUT = process.argv[2] || join("docs", "screenshots");
const SIZES = {
  phone: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
  tablet: {viewport: {width: 820, height: 1180}, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
};

const run = await launch();
try {
  for (const [name, size] of Object.entries(SIZES)) {
    const context = await run.browser.newContext(size);
    const page = await openGame(context, run.url + "?forced-play-time=8&seed=5");
    await waitGameTime(page, 1.0);
    await page.screenshot({path: join(OUT, `web-${name}-menu.png`)});
    await tapView(page, "GradeButton1");
    await waitForPanel(page, "CourseSelectPanel");
    await waitGameTime(page, 0.8);
    await tapView(page, "StartButton");
    // A few right answers in, so the plate shows a question under way.
    for (let taps = 0; taps < 3;) {
      const key = await until("a key to tap", () => probe(page, "answer"), 90000);
      await page.touchscreen.tap(key.x, key.y);
      ++taps;
      await waitGameTime(page, 0.4);
    }
    await page.screenshot({path: join(OUT, `web-${name}-play.png`)});
    await playToResult(page, "NextButton");
    await waitGameTime(page, 1.5);
    await page.screenshot({path: join(OUT, `web-${name}-result.png`)});
    console.log(`${name}: ${(await probe(page, "state")).width}x${(await probe(page, "state")).height}`);
    await context.close();
  }
} finally {
  await run.close();
}
