// The player's name through the platform keyboard: plain typing and an input method's composition
// both reach the name entry, and the name is stored when editing ends.
import assert from "node:assert/strict";
import {after, before, test} from "node:test";
import {PHONE, launch, openGame, probe, storeEntries, storeSettled, tapView, until, waitForPanel,
        waitGameTime} from "./harness.mjs";

let run;
before(async () => { run = await launch(); });
after(async () => { await run?.close(); });

test("a name typed and composed with an input method is stored", async () => {
  const context = await run.browser.newContext(PHONE);
  const page = await openGame(context, run.url);
  await tapView(page, "SettingButton");
  await waitForPanel(page, "SettingPanel");
  await waitGameTime(page, 0.6);
  await tapView(page, "InputField");
  await until("the keyboard's field to have the focus",
              () => page.evaluate(() => document.activeElement === Module.hatchmathPage.field));
  const name = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
  assert.equal(name, "name");

  // Whatever the entry held is cleared first, with the keyboard's own backspace.
  for (let i = 0; i < 12; ++i) await page.keyboard.press("Backspace");
  await page.keyboard.insertText("Ken");
  const cdp = await context.newCDPSession(page);
  await cdp.send("Input.imeSetComposition", {text: "は", selectionStart: 1, selectionEnd: 1});
  await cdp.send("Input.imeSetComposition", {text: "はな", selectionStart: 2, selectionEnd: 2});
  await waitGameTime(page, 0.2);
  await cdp.send("Input.insertText", {text: "花"});
  await waitGameTime(page, 0.2);
  await page.keyboard.press("Enter");
  await waitGameTime(page, 0.4);
  await storeSettled(page);
  const stored = JSON.stringify(await storeEntries(page));
  assert.match(stored, /"Ken花"/, stored);
  assert.equal((await probe(page, "state")).panel, "SettingPanel");
  assert.deepEqual(page.errors, []);
  await context.close();
});
