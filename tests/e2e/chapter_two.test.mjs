// Chapter two started with --scene Tindrel2 on a data folder that remembers an account: a new
// village is seeded and saved under the player's name, and the on-screen log greets the player,
// legibly on a phone and on a desktop.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, assertNoErrors, rememberAccount, PHONE, DESKTOP } from './harness.mjs';

const session = new Session();
let game, browser, page;
const sel = (path) => `[data-path="${path}"]`;
const log = 'Canvas/MainPanel/MsgScrollView/Viewport/Content/MsgText';

before(async () => {
  ({ game, page, browser } = await session.play('Tindrel2', {
    prepare: (data) => rememberAccount(data, '村长'), viewport: null, ready: sel(log),
  }));
});

after(() => session.close());

test('a new village is saved with its checksum and greeted in the log', async () => {
  const text = await page.locator(sel(log) + ' > .label').innerText();
  assert.match(text, /\[\d+\/\d+ \d+:\d\d\] 欢迎来到Tindrel！/);
  const file = join(game.data, '第二章', 'T2Data.txt');
  assert.ok(existsSync(file), 'the new village was written');
  assert.match(readFileSync(file, 'utf8'), /^\{\n {2}"crc": "\d{8}",\n/);
  const overview = await page.locator(sel('Canvas/MainPanel/TotalPanel/Text') + ' > .label').innerText();
  assert.match(overview, /^【村长的村庄】\n/, 'the village is the remembered player\'s');
  assertNoErrors(game);
});

for (const [name, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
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
