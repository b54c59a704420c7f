// Signing in on a shared (hosted) store through the page: the dialog asks for a nickname and a
// password, a new nickname signs up, a wrong password is refused in the dialog, the right one
// signs in. The store is started for this test on its own data folder and stopped after it.
// Read on a 390x844 phone and a 1280x800 desktop, photographed at both sizes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Session, here, outDir, PHONE, DESKTOP } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const cloudServer = join(here, '../../scripts/cloud-server.sh');
const dialog = 'StoreSignIn/Shade/Dialog';
const sel = (path) => `[data-path="${path}"]`;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const waitText = (path, text) => page.waitForFunction(
  ([p, t]) => document.querySelector(`[data-path="${p}"] > .label`)?.innerText === t, [path, text]);
const nickname = '村长' + Math.random().toString(16).slice(2, 8);
const password = 'pw-' + Math.random().toString(16).slice(2, 10);

const session = new Session();
let game, page, storeDir;
const consoleLines = [];

async function readAtBothSizes(shot, within) {
  for (const [name, size] of [['phone', PHONE], ['desktop', DESKTOP]]) {
    await page.setViewportSize(size);
    await page.waitForTimeout(300);
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await legibilityProblems(page, { within }), [], `${shot} on the ${name}`);
    await page.screenshot({ path: join(outDir, `${shot}-${name}.png`) });
  }
  await page.setViewportSize(PHONE);
}

async function tryPassword(pw) {
  await page.locator(sel(dialog + '/Nickname') + ' input').fill(nickname);
  await page.locator(sel(dialog + '/Password') + ' input').fill(pw);
  await page.click(sel(dialog + '/Confirm'));
}

before(async () => {
  storeDir = mkdtempSync(join(tmpdir(), 'tindrel-e2e-store-'));
  execFileSync(cloudServer, ['start', storeDir], { stdio: ['ignore', 'ignore', 'inherit'], timeout: 300000 });
  const env = readFileSync(join(storeDir, 'server.env'), 'utf8');
  const url = env.match(/^url=(.*)$/m)[1];
  ({ game, page } = await session.play('SceneStart', {
    args: ['--set', 'cloud.kind=hosted', '--set', `cloud.address=${url}`],
    ready: sel('Canvas/MainPanel'),
  }));
  page.on('console', (m) => consoleLines.push(m.text()));
});

after(async () => {
  try {
    await session.close();
  } finally {
    if (storeDir) {
      execFileSync(cloudServer, ['stop', storeDir], { stdio: ['ignore', 'ignore', 'inherit'], timeout: 120000 });
      rmSync(storeDir, { recursive: true, force: true });
    }
  }
});

test('on a shared store the dialog asks for a password and shows it as dots', async () => {
  await page.waitForSelector(sel(dialog + '/Password') + ' input');
  assert.equal(await page.locator(sel(dialog + '/Password') + ' input').getAttribute('type'), 'password');
  assert.equal(await page.locator(sel(dialog + '/Password') + ' input').getAttribute('placeholder'), '请输入密码');
  await page.locator(sel(dialog + '/Nickname') + ' input').fill(nickname);
  await page.locator(sel(dialog + '/Password') + ' input').fill(password);
  await readAtBothSizes('hosted-sign-in', 'StoreSignIn');
  // The password never goes into the page's UI tree.
  const tree = await page.evaluate(() => JSON.stringify(window.tindrel.node('StoreSignIn/Shade/Dialog/Password')));
  assert.ok(!tree.includes(password), tree);
});

test('a new nickname signs up and signs in', async () => {
  await page.click(sel(dialog + '/Confirm'));
  await waitText('Canvas/Text', `用户：${nickname}已登录`);
  await page.waitForSelector(sel('Canvas/MainPanel/TapLogout'));
  assert.equal(await page.locator(sel('StoreSignIn')).count(), 0);
  const sessionFile = join(game.data, 'store', 'session.json');
  assert.equal(statSync(sessionFile).mode & 0o777, 0o600);
  const token = JSON.parse(readFileSync(sessionFile, 'utf8')).sessionToken;
  assert.match(token, /^r:/);
  assert.ok(!game.log().includes(token), 'the session token is not in the log');
});

test('after signing out, a wrong password is refused in the dialog and the right one signs in', async () => {
  await page.click(sel('Canvas/MainPanel/TapLogout'));
  await page.waitForSelector(sel('Canvas/MainPanel/TapLogin'));
  await page.click(sel('Canvas/MainPanel/TapLogin'));
  await page.waitForSelector(sel(dialog + '/Password') + ' input');
  await tryPassword(password + 'x');
  await waitText(dialog + '/Hint', '密码错误，请重新输入');
  assert.equal(await page.locator(sel('Canvas/MainPanel/TapLogout')).count(), 0);
  await readAtBothSizes('hosted-wrong-password', 'StoreSignIn');
  await tryPassword(password);
  await waitText('Canvas/Text', `用户：${nickname}已登录`);
  for (const text of [game.log(), consoleLines.join('\n')]) {
    assert.ok(!text.includes(password), 'the password is in no log');
  }
  // The real-name check follows, then the way in opens.
  await page.waitForFunction(() => window.tindrel.node('Canvas/MainPanel/BtnEnter')?.ia === true);
  await readAtBothSizes('hosted-launcher');
});
