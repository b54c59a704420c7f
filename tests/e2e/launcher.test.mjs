// The player's way in: a first start with an empty data folder, sign-in through the store's
// dialog, the real-name check, the title screen. Every screen is read on a 390x844 phone and a
// 1280x800 desktop (legible, nothing clipped or overlapping) and photographed at both sizes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const clientToken = 'Tb7wXe2RkPz9GmVa4NcQ6dHs1YuLf8JtEoWn3KiB';
const dialog = 'StoreSignIn/Shade/Dialog';
const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const waitText = (path, text) => page.waitForFunction(
  ([p, t]) => document.querySelector(`[data-path="${p}"] > .label`)?.innerText === t, [path, text]);

// The phone's canvas grows with its screen (1080 units wide); the desktop shows the 9:16 frame.
const sizes = [
  { name: 'phone', width: 390, height: 844, canvasHeight: 2337 },
  { name: 'desktop', width: 1280, height: 800, canvasHeight: 1920 },
];

async function showAt(size) {
  await page.setViewportSize({ width: size.width, height: size.height });
  await page.waitForFunction((h) => window.tindrel.canvas[1] === h, size.canvasHeight);
  await page.evaluate(() => document.fonts.ready);
}

// Reads the screen as a player would at both sizes and photographs it; ends on the phone.
async function readAtBothSizes(shot, within) {
  for (const size of sizes) {
    await showAt(size);
    const scale = Number(await page.evaluate(() => document.body.dataset.scale));
    assert.ok(scale >= 390 / 1080 - 1e-9, `${size.name}: ${scale} CSS px per canvas unit`);
    assert.deepEqual(await legibilityProblems(page, { within }), [], `${shot} on the ${size.name}`);
    await page.screenshot({ path: join(outDir, `${shot}-${size.name}.png`) });
  }
  await showAt(sizes[0]);
}

before(async () => {
  ({ game, page } = await session.play('SceneStart', { ready: sel('Canvas/MainPanel') }));
});

after(() => session.close());

test('a first start opens the store sign-in dialog over the first scene', async () => {
  await page.waitForSelector(sel(dialog + '/Nickname') + ' input');
  assert.equal(await textOf(dialog + '/Title'), '账号登录');
  // The way in stays closed until someone signs in; the privacy panel is not forced on the player.
  assert.equal(await page.locator(sel('Canvas/MainPanel/BtnEnter')).count(), 0);
  assert.equal(await page.locator(sel('Canvas/yinsi')).count(), 0);
  await readAtBothSizes('sign-in-dialog', 'StoreSignIn');
});

test('cancelling the dialog keeps the way in closed, and the login button opens it again', async () => {
  await page.click(sel(dialog + '/Cancel'));
  await page.waitForSelector(sel('StoreSignIn'), { state: 'detached' });
  for (let i = 0; i < 50 && !game.log().includes('登录取消'); ++i) await page.waitForTimeout(100);
  assert.match(game.log(), /encounter exception:80002/);
  await page.waitForSelector(sel('Canvas/MainPanel/TapLogin'));
  assert.equal(await page.locator(sel('Canvas/MainPanel/BtnEnter')).count(), 0);
  await page.click(sel('Canvas/MainPanel/TapLogin'));
  await page.waitForSelector(sel(dialog + '/Nickname') + ' input');
});

test('signing in shows the player and the enter button', async () => {
  const input = page.locator(sel(dialog + '/Nickname') + ' input');
  await input.fill('小村长');
  await page.click(sel(dialog + '/Confirm'));
  await waitText('Canvas/Text', '用户：小村长已登录');
  await page.waitForSelector(sel('Canvas/MainPanel/BtnEnter'));
  await page.waitForSelector(sel('Canvas/MainPanel/TapLogout'));
  assert.equal(await page.locator(sel('Canvas/MainPanel/TapLogin')).count(), 0);
  assert.equal(await page.locator(sel('StoreSignIn')).count(), 0);
  // The real-name check follows half a second after the sign-in.
  for (let i = 0; i < 100 && !game.log().includes('实名制通过'); ++i) await page.waitForTimeout(100);
  assert.match(game.log(), /实名制通过/);
  assert.equal(await page.locator(sel('Canvas/MainPanel/Anti')).count(), 0);
  // Signed in: the hint that asks for a sign-in has gone, and the way in is open.
  assert.equal(await page.locator(sel('Canvas/MainPanel/TapLogin/Hint')).count(), 0);
  await page.waitForFunction(() => window.tindrel.node('Canvas/MainPanel/BtnEnter')?.ia === true);
  await readAtBothSizes('launcher');

  const prefs = JSON.parse(readFileSync(join(game.data, 'prefs.json'), 'utf8'));
  assert.equal(prefs.nickname, '小村长');
  assert.match(prefs.objectId, /^[0-9a-f]{24}$/);
});

test('the privacy panel opens from its link and closes on agreeing', async () => {
  await page.click(sel('Canvas/BtnYinsi'));
  await page.waitForSelector(sel('Canvas/yinsi/Card/Body'));
  assert.match(await textOf('Canvas/yinsi/Card/Title'), /隐私政策/);
  await readAtBothSizes('privacy-panel', 'Canvas/yinsi');
  await page.click(sel('Canvas/yinsi/Card/Agree'));
  await page.waitForSelector(sel('Canvas/yinsi'), { state: 'detached' });
  // Agreeing checks the account again: still signed in, the enter button stays.
  await waitText('Canvas/Text', '用户：小村长已登录');
  await page.waitForSelector(sel('Canvas/MainPanel/BtnEnter'));
});

test('enter leads to the title screen with the three variants', async () => {
  await page.click(sel('Canvas/MainPanel/BtnEnter'));
  await page.waitForSelector(sel('Canvas/Panel/Button1EX'));
  assert.match(await textOf('Canvas/Panel/Button1/Text'), /经典/);
  assert.match(await textOf('Canvas/Panel/Button1EX/Text'), /重制/);
  assert.match(await textOf('Canvas/Panel/ButtonV2/Text'), /V2/);
  await readAtBothSizes('title');
  // This account is not the V2 one: its button does nothing.
  await page.click(sel('Canvas/Panel/ButtonV2'));
  await page.waitForTimeout(500);
  assert.equal(await page.locator(sel('Canvas/Panel/ButtonV2')).count(), 1);
});

test('a phone held sideways is asked to turn upright, and plays on once it is', async () => {
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForSelector('#rotate:not(.hidden)');
  assert.equal(await page.locator('#rotate').innerText(), '请将手机竖过来');
  assert.ok(await page.locator('#phone').evaluate((e) => e.classList.contains('hidden')));
  const px = await page.locator('#rotate .line').evaluate((e) => parseFloat(getComputedStyle(e).fontSize));
  assert.ok(px >= 14, `${px} px`);
  await page.screenshot({ path: join(outDir, 'sideways-phone.png') });
  await showAt(sizes[0]);
  await page.waitForSelector('#rotate.hidden', { state: 'attached' });
  await page.waitForSelector(sel('Canvas/Panel/Button1EX'));
});

test('the client token never reaches the log', () => {
  assert.match(game.log(), /login success:\{"nickname":"小村长","objectId":"[0-9a-f]{24}"\}/);
  assert.ok(!game.log().includes(clientToken));
});

test('the remake button leaves the title for the remake scene', async () => {
  await page.click(sel('Canvas/Panel/Button1EX'));
  await page.waitForSelector(sel('Canvas/Panel/Button1EX'), { state: 'detached' });
  assert.ok(await page.locator('[data-path]').count() > 0, 'the remake draws its own screen');
  assert.doesNotMatch(game.log(), /Scene 'Tindrel1EX' couldn't be loaded/);
  await page.screenshot({ path: join(outDir, 'launcher-remake.png') });
});
