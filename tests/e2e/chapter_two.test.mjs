// Chapter two started with --scene Tindrel2: a new village is seeded and saved, and the on-screen
// log greets the player, legibly on a phone and on a desktop.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startGame, startBrowser, outDir, assertNoErrors } from './harness.mjs';

let game, browser;
const sel = (path) => `[data-path="${path}"]`;
const log = 'Canvas/MainPanel/MsgScrollView/Viewport/Content/MsgText';

before(async () => {
  mkdirSync(outDir, { recursive: true });
  game = await startGame('Tindrel2');
  browser = await startBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (game) await game.stop();
});

test('a new village is saved with its checksum and greeted in the log', async () => {
  const page = await browser.context.newPage();
  await page.goto(game.url);
  await page.waitForSelector(sel(log));
  const text = await page.locator(sel(log) + ' > .label').innerText();
  assert.match(text, /\[\d+\/\d+ \d+:\d\d\] 欢迎来到Tindrel！/);
  const file = join(game.data, '第二章', 'T2Data.txt');
  assert.ok(existsSync(file), 'the new village was written');
  assert.match(readFileSync(file, 'utf8'), /^\{\n {2}"crc": "\d{8}",\n/);
  assertNoErrors(game);
  await page.close();
});

for (const [name, viewport] of [['phone', { width: 390, height: 844 }], ['desktop', { width: 1280, height: 800 }]]) {
  test(`the log is legible and on screen on a ${name}`, async () => {
    const page = await browser.context.newPage();
    await page.setViewportSize(viewport);
    await page.goto(game.url);
    const label = page.locator(sel(log) + ' > .label');
    await label.waitFor();
    const size = await label.evaluate((e) => parseFloat(getComputedStyle(e).fontSize));
    assert.ok(size >= 14, `log font ${size}px`);
    const box = await page.locator(sel('Canvas/MainPanel/MsgScrollView')).boundingBox();
    assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height,
      `log panel ${JSON.stringify(box)} inside ${JSON.stringify(viewport)}`);
    await page.screenshot({ path: join(outDir, `chapter-two-start-${name}.png`) });
    await page.close();
  });
}
