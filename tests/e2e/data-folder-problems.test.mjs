// The first scene over a data folder whose files refuse the sign-in: an account store that cannot
// be opened (a folder in its place) and a preference file that cannot be written (a folder in its
// place, with an account remembered). The first scene says what is wrong, legibly on a 390x844
// phone and a 1280x800 desktop (photographed at both sizes), and the log names the file.
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, rememberAccount, waitLabel } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const dialog = 'StoreSignIn/Shade/Dialog';
const notice = 'Canvas/StoreNotice';
const session = new Session();
const sel = (path) => `[data-path="${path}"]`;

const sizes = [
  { name: 'phone', width: 390, height: 844, canvasHeight: 2337 },
  { name: 'desktop', width: 1280, height: 800, canvasHeight: 1920 },
];

after(() => session.close());

async function photograph(page, name) {
  for (const size of sizes) {
    await page.setViewportSize({ width: size.width, height: size.height });
    await page.waitForFunction((h) => window.tindrel.canvas[1] === h, size.canvasHeight);
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await legibilityProblems(page, { within: 'Canvas' }), [], `${name} on a ${size.name}`);
    await page.screenshot({ path: join(outDir, `${name}-${size.name}.png`) });
  }
}

test('an account store that cannot be opened is told at once and again after a sign-in', async () => {
  const { game, page } = await session.play('SceneStart', {
    prepare: (data) => mkdirSync(join(data, 'cloud.sqlite3')), ready: sel('Canvas/MainPanel'),
  });
  await waitLabel(page, `${notice}/Text`, /^本机账号数据（cloud\.sqlite3）无法使用，\n暂时不能登录，请检查数据文件夹。$/,
    'the notice of an unusable store');
  const nickname = page.locator(sel(dialog + '/Nickname') + ' input');
  await nickname.waitFor();
  await nickname.fill('小村长');
  await page.click(sel(dialog + '/Confirm'));
  await page.waitForSelector(sel('Canvas/MainPanel/TapLogin'));
  await waitLabel(page, 'Canvas/Text', /^$/, 'nobody signed in');
  assert.equal(await page.locator(sel('Canvas/MainPanel/BtnEnter')).count(), 0, 'no way in');
  await photograph(page, 'unusable-store');
  assert.doesNotMatch(game.log(), /Unhandled error/);
  await session.end(/cloud\.sqlite3 cannot be used/, /sign-in failed .*cloud\.sqlite3/);
});

test('a preference file that cannot be written is told and the remembered player goes on', async () => {
  const { game, page } = await session.play('SceneStart', {
    prepare: (data) => {
      rememberAccount(data, '老玩家');
      mkdirSync(join(data, 'prefs.json'));
    },
    ready: sel('Canvas/MainPanel'),
  });
  await waitLabel(page, 'Canvas/Text', /^用户：老玩家已登录$/, 'the remembered player');
  await waitLabel(page, `${notice}/Text`, /^本机设置文件（prefs\.json）无法写入，\n登录信息和游戏设置不会被记下。$/,
    'the notice of a preference file that refuses writes');
  await page.waitForFunction(() => window.tindrel.node('Canvas/MainPanel/BtnEnter')?.ia === true);
  await photograph(page, 'unwritable-prefs');
  assert.doesNotMatch(game.log(), /Unhandled error/);
  await page.click(sel('Canvas/MainPanel/BtnEnter'));
  await page.waitForSelector(sel('Canvas/Panel/Button1EX'));
  await session.end(/prefs\.json refused a write/);
});
