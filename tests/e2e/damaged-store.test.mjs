// A first start over a damaged account store: the file is kept aside, the first scene says why
// the player must sign in again, and the sign-in works on the fresh store. Read on a 390x844 phone
// and a 1280x800 desktop and photographed at both sizes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const dialog = 'StoreSignIn/Shade/Dialog';
const notice = 'Canvas/StoreNotice';
const damaged = 'SQLite format 3\0' + 'x'.repeat(8000);  // a header, then nothing SQLite can read
const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;

const sizes = [
  { name: 'phone', width: 390, height: 844, canvasHeight: 2337 },
  { name: 'desktop', width: 1280, height: 800, canvasHeight: 1920 },
];

before(async () => {
  ({ game, page } = await session.play('SceneStart', {
    prepare: (data) => writeFileSync(join(data, 'cloud.sqlite3'), damaged), ready: sel('Canvas/MainPanel'),
  }));
});

after(() => session.close());

test('the damaged store is kept aside and the first scene says so', async () => {
  await page.waitForSelector(sel(dialog + '/Nickname') + ' input');  // nobody is signed in any more
  await page.click(sel(dialog + '/Cancel'));
  await page.waitForSelector(sel('Canvas/MainPanel/TapLogin'));
  assert.equal(await page.locator(sel(notice + '/Text') + ' > .label').innerText(),
    '本机账号数据已损坏，已另存一份并重新建立。\n请重新登录。');
  const aside = readdirSync(game.data).filter((n) => /^cloud\.sqlite3\.damaged-\d{8}-\d{6}$/.test(n));
  assert.equal(aside.length, 1, readdirSync(game.data).join(' '));
  assert.equal(readFileSync(join(game.data, aside[0]), 'latin1'), damaged);
  assert.match(game.log(), /cloud\.sqlite3 was damaged/);
  assert.doesNotMatch(game.log(), /Unhandled error/);
  for (const size of sizes) {
    await page.setViewportSize({ width: size.width, height: size.height });
    await page.waitForFunction((h) => window.tindrel.canvas[1] === h, size.canvasHeight);
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await legibilityProblems(page, { within: 'Canvas' }), [], size.name);
    await page.screenshot({ path: join(outDir, `damaged-store-${size.name}.png`) });
  }
});

test('the player signs in again on the fresh store', async () => {
  await page.click(sel('Canvas/MainPanel/TapLogin'));
  const input = page.locator(sel(dialog + '/Nickname') + ' input');
  await input.waitFor();
  await input.fill('老玩家');
  await page.click(sel(dialog + '/Confirm'));
  await page.waitForSelector(sel('Canvas/MainPanel/BtnEnter'));
  await page.waitForFunction(() => window.tindrel.node('Canvas/MainPanel/BtnEnter')?.ia === true);
  await page.click(sel('Canvas/MainPanel/BtnEnter'));
  await page.waitForSelector(sel('Canvas/Panel/Button1EX'));
});
