// The classic chapter opened from the title screen: the village starts, its log shows the start
// lines and the clock ticks one game hour per second.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { Session, outDir, assertNoErrors } from './harness.mjs';

const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;
const log = 'Canvas1/PMain/Up/Text2/Viewport/Content/MsgText';

before(async () => {
  ({ game, page } = await session.play('SceneTitle', { ready: sel('Canvas/Panel/Button1') }));
});

after(() => session.close());

test('the title button opens the classic village with its start line', async () => {
  await page.click(sel('Canvas/Panel/Button1'));
  await page.waitForSelector(sel(log));
  await page.waitForFunction((s) => document.querySelector(s)?.innerText.includes('前一百年，溢出的资源自动扩容'), sel(log));
  const text = await page.locator(sel(log)).innerText();
  assert.match(text, /\d{1,2}:\d\d:\d\d 前一百年，溢出的资源自动扩容/);
  const box = await page.locator(sel(log)).boundingBox();
  assert.ok(box && box.height > 0, 'the log is on screen');
  await page.screenshot({ path: join(outDir, 'classic-first-screen-phone.png') });
  assertNoErrors(game);
});
