// The launcher's texts as a player meets them when the real-name check fails: the dialog's hints,
// a nickname that is too long, the warning, the closed way in, and signing out.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { Session, outDir } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const dialog = 'StoreSignIn/Shade/Dialog';
const session = new Session();
let page;
const sel = (path) => `[data-path="${path}"]`;
const waitText = (path, text) => page.waitForFunction(
  ([p, t]) => (document.querySelector(`[data-path="${p}"] > .label`)?.innerText ?? '') === t, [path, text]);

before(async () => {
  ({ page } = await session.play('SceneStart', {
    args: ['--set', 'realname.result_code=1030'], ready: sel(dialog + '/Nickname') + ' input',
  }));
});

after(() => session.close());

test('the dialog names an empty nickname, and forgets it once a fine one is typed', async () => {
  await page.click(sel(dialog + '/Confirm'));
  await waitText(dialog + '/Hint', '昵称不能为空');
  await page.locator(sel(dialog + '/Nickname') + ' input').fill('阿');
  await waitText(dialog + '/Hint', '');
});

test('a nickname over 16 characters is named, kept whole and refused', async () => {
  const input = page.locator(sel(dialog + '/Nickname') + ' input');
  const long = '一二三四五六七八九十甲乙丙丁戊己庚';
  await input.fill(long);
  await waitText(dialog + '/Hint', '昵称最多16个字，请改短一些');
  assert.equal(await input.inputValue(), long, 'nothing is cut behind the player\'s back');
  await page.click(sel(dialog + '/Confirm'));
  await page.waitForTimeout(300);
  assert.equal(await page.locator(sel(dialog)).count(), 1, 'the dialog stays open');
  assert.deepEqual(await legibilityProblems(page, { within: 'StoreSignIn' }), []);
  await page.screenshot({ path: join(outDir, 'sign-in-dialog-too-long-phone.png') });
  // A nickname is shown as typed, markup and all.
  await input.fill('<b>未成年</b>');
  await waitText(dialog + '/Hint', '');
  await page.click(sel(dialog + '/Confirm'));
  await waitText('Canvas/Text', '用户：<b>未成年</b>已登录');
});

test('a failed check shows the warning in whole lines and a way in that looks closed', async () => {
  await page.waitForSelector(sel('Canvas/MainPanel/Anti/Text'));
  assert.equal(await page.locator(sel('Canvas/MainPanel/TapLogin/Hint')).count(), 0);
  assert.deepEqual(await legibilityProblems(page), []);
  const enter = page.locator(sel('Canvas/MainPanel/BtnEnter'));
  assert.ok(await enter.evaluate((e) => e.classList.contains('off')), 'the enter button is greyed out');
  await page.screenshot({ path: join(outDir, 'launcher-check-failed-phone.png') });
  await enter.click();
  await page.waitForTimeout(300);
  assert.equal(await page.locator(sel('Canvas/MainPanel')).count(), 1, 'still the first scene');
});

test('signing out takes the warning away and asks for a sign-in again', async () => {
  await page.click(sel('Canvas/MainPanel/TapLogout'));
  await page.waitForSelector(sel('Canvas/MainPanel/TapLogin/Hint'));
  assert.equal(await page.locator(sel('Canvas/MainPanel/Anti')).count(), 0);
  assert.equal(await page.locator(sel('Canvas/MainPanel/BtnEnter')).count(), 0);
  await waitText('Canvas/Text', '');
  assert.deepEqual(await legibilityProblems(page), []);
});
