// The remake's cloud from the page, on one embedded store: a second account's record is made
// through the store before the game starts; the player signs in, the ranking window lists both
// villages in order, the player uploads into slot 1, and in a later run (the slot's hour of rest
// moved back through the store) downloads it, which ends the game with the slot in the save file.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { Session, startGame, outDir, here, assertNoErrors, PHONE } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const bin = process.env.TINDREL_BIN || join(here, '../../build/app/tindrel');
const tool = join(dirname(bin), '../tests/tools/tindrel_cloud_tool');
const main = 'Canvas/MainPanel';
const set = `${main}/SetPanel/Panel`;
const sel = (path) => `[data-path="${path}"]`;
const check = ['--set', 'remake.accepted_checksum=E2ECLOUD'];
const session = new Session();
let data, store, saveFile, page, game;

const cloud = (...args) => execFileSync(tool, [store, ...args], { encoding: 'utf8' });
const records = () => cloud('dump', 'Tindrel1EX').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l));
// A column's text without the line break after its last row.
const textOf = async (path) => (await page.locator(sel(path) + ' > .label').innerText()).replace(/\n+$/, '');
const waitText = (path, re) => page.waitForFunction(([s, src]) => {
  const l = document.querySelector(s + ' > .label');
  return l && new RegExp(src).test(l.innerText);
}, [sel(path), re.source], { timeout: 15000 });
const logText = () => textOf(`${main}/UpPanel/LogView/Viewport/Content/MessageText`);
// The device's local time as the store keeps it.
const localText = (ms) => {
  const d = new Date(ms), p = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${p(d.getMonth() + 1)}-${p(d.getDate())}T${p(d.getHours())}:${p(d.getMinutes())}:${p(d.getSeconds())}`;
};

// What of the settings page (a label, a box) shows beside the open window `within`: the window
// covers the page down to the button row, so nothing half hidden peeks out around it.
const besideWindow = (within) => page.evaluate(([set, within]) => {
  const w = document.querySelector(`[data-path="${within}"]`).getBoundingClientRect();
  const out = [];
  for (const e of document.querySelectorAll(`[data-path^="${set}/"]`)) {
    const path = e.dataset.path;
    if (path === within || path.startsWith(within + '/') || path.startsWith(set + '/Buttons')) continue;
    if (!e.querySelector(':scope > .label, :scope > .bg')) continue;
    const r = e.getBoundingClientRect();
    if (!r.width || !r.height) continue;
    if (r.left < w.left - 0.5 || r.right > w.right + 0.5 || r.top < w.top - 0.5 || r.bottom > w.bottom + 0.5) out.push(path);
  }
  return out;
}, [set, within]);

async function readAtBothSizes(shot, within) {
  for (const [width, height, size] of [[390, 844, 'phone'], [1280, 800, 'desktop']]) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(300);
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await legibilityProblems(page, { within }), [], `${shot} on the ${size}`);
    assert.deepEqual(await besideWindow(within), [], `${shot} on the ${size}: the settings page beside the window`);
    await page.screenshot({ path: join(outDir, `${shot}-${size}.png`) });
  }
  await page.setViewportSize(PHONE);
}

// From the first scene (signing in when asked) through the title into the remake's settings page.
async function enterSettings(nickname) {
  ({ game, page } = await session.play('SceneStart', { args: ['--data', data, ...check] }));
  const nicknameInput = sel('StoreSignIn/Shade/Dialog/Nickname') + ' input';
  // A first sign-in asks for the nickname; a remembered account goes straight on.
  await page.waitForFunction((input) => document.querySelector(input)
    || window.tindrel.node('Canvas/MainPanel/BtnEnter')?.ia === true, nicknameInput, { timeout: 15000 });
  if (await page.locator(nicknameInput).count()) {
    await page.locator(nicknameInput).fill(nickname);
    await page.click(sel('StoreSignIn/Shade/Dialog/Confirm'));
  }
  await page.waitForFunction(() => window.tindrel.node('Canvas/MainPanel/BtnEnter')?.ia === true, null, { timeout: 15000 });
  await page.click(sel('Canvas/MainPanel/BtnEnter'));
  await page.click(sel('Canvas/Panel/Button1EX'));
  await waitText(`${main}/TopPanel/VersionText`, /^Tindrel重制V0\.35$/);
  // The cloud chain has taken the population (the tab bar reads it) and asked for the record.
  for (let i = 0; i < 150 && !game.log().includes('========连接Tap数据库========'); ++i) await page.waitForTimeout(100);
  await page.waitForTimeout(300);
  await page.click(sel(`${main}/MiddlePanel/Tabs/MiddleToggle4`));
  await page.waitForSelector(sel(`${set}/Buttons/CloudButton`));
}

before(async () => {
  data = session.data;
  store = join(data, 'cloud.sqlite3');
  saveFile = join(data, '第一章重制', 'Save1Ex.txt');
  // A first run makes the new game; the village then holds 40 people under an accepted check text.
  const first = await startGame('Tindrel1EX', ['--data', data]);
  for (let i = 0; i < 100 && !first.log().includes('存档已写入'); ++i) await new Promise((r) => setTimeout(r, 100));
  await first.stop();
  const save = JSON.parse(readFileSync(saveFile, 'utf8').replace(/^\uFEFF/, ''));
  Object.assign(save.Builds[0], { Amount: 40, Max: 40 });
  save.crc = 'E2ECLOUD';
  writeFileSync(saveFile, JSON.stringify(save, null, 2));
  // The other account's village, made through the store as its own game would.
  cloud('create', 'Tindrel1EX', '0000000000000000000000b2', JSON.stringify({
    UserID: '0000000000000000000000b2', UserName: '乙村长', Population: 500, LinkTimes: 9, Days: 30,
    Version: 35, TotalArea: 15000, Error: 0,
  }));
  // A record from a store that did not cap its name: the ranking shows what fits its column.
  cloud('create', 'Tindrel1EX', '0000000000000000000000c3', JSON.stringify({
    UserID: '0000000000000000000000c3', UserName: '长'.repeat(40), Population: 300, LinkTimes: 2, Days: 3,
    Version: 35, TotalArea: 2000, Error: 0,
  }));
  cloud('create', 'Tindrel1EX', '0000000000000000000000d4', JSON.stringify({
    UserID: '0000000000000000000000d4', UserName: 'WWWWWWWWWWWWWW', Population: 200, LinkTimes: 2, Days: 3,
    Version: 35, TotalArea: 2000, Error: 0,
  }));
});

after(() => session.close());

test('the ranking lists both accounts by population', async () => {
  await enterSettings('甲村长');
  assert.match(await logText(), /重制版数据库已创建/);
  const mine = records().find((r) => r.UserName === '甲村长');
  assert.ok(mine, 'the player\'s record was made');
  assert.equal(mine.Population, 40);
  await page.click(sel(`${set}/Buttons/LinkButton`));
  await waitText(`${set}/LinkText/Text1`, new RegExp(`^乙村长\n${'长'.repeat(6)}…\nWWWWWWW…\n甲村长\n*$`));
  // As many drawn lines in the name column as in the rank column: no name wraps out of its row.
  const lines = await page.evaluate((prefix) => [0, 1].map((k) => {
    const range = document.createRange();
    range.selectNodeContents(document.querySelector(`[data-path="${prefix}/Text${k}"] > .label`));
    return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
  }), `${set}/LinkText`);
  assert.equal(lines[1], lines[0], 'drawn lines of the name column beside those of the rank column');
  assert.equal(await textOf(`${set}/LinkText/Text0`), '1\n2\n3\n4');
  assert.equal(await textOf(`${set}/LinkText/Text2`), '500\n300\n200\n40');
  assert.match(await textOf(`${set}/LinkText/Text3`), /^1\.5万\n2000\n2000\n[\d.]+万$/);
  assert.equal(await textOf(`${set}/LinkText/Text4`), '9\n2\n2\n1');
  assert.equal(await textOf(`${set}/LinkText/Text6`), '35\n35\n35\n35');
  await readAtBothSizes('remake-ranking', `${set}/LinkText`);
});

test('an upload into slot 1 holds the save and rests the slot buttons', async () => {
  await page.click(sel(`${set}/Buttons/CloudButton`));
  await page.waitForSelector(sel(`${set}/Cloud/SaveCloudButton1`));
  assert.equal(await page.locator(sel(`${set}/LinkText`)).count(), 0, 'the ranking window closed');
  assert.equal(await textOf(`${set}/Cloud/DetailText1`), '空');
  assert.equal(await page.locator(sel(`${set}/Cloud/LoadCloudButton1`)).count(), 0);
  await readAtBothSizes('remake-cloud-empty', `${set}/Cloud`);
  await page.click(sel(`${set}/Cloud/SaveCloudButton1`));
  await page.waitForSelector(sel(`${set}/Cloud/SaveCloudButton1`), { state: 'detached' });
  for (let i = 0; i < 50 && !records().find((r) => r.Cloud1); ++i) await page.waitForTimeout(100);
  const mine = records().find((r) => r.UserName === '甲村长');
  assert.equal(JSON.parse(mine.Cloud1).Builds[0].Amount, 40);
  assert.match(mine.Cloud1Detail, /^时间：.+\n版本：35\n人口：40\n领土：\d+$/);
  // Opened again: the summary shows, the slot buttons rest for the hour.
  await page.click(sel(`${set}/Buttons/CloudButton`));
  await page.click(sel(`${set}/Buttons/CloudButton`));
  await waitText(`${set}/Cloud/DetailText1`, /^时间：/);
  for (const b of ['SaveCloudButton1', 'LoadCloudButton1', 'SaveCloudButton2', 'LoadCloudButton2'])
    assert.equal(await page.locator(sel(`${set}/Cloud/${b}`)).count(), 0, b);
  await readAtBothSizes('remake-cloud-uploaded', `${set}/Cloud`);
  await session.end();
});

test('a later run downloads slot 1: the game ends and the save file holds the slot', async () => {
  // Two hours have passed since the upload, as far as the store knows.
  const mine = records().find((r) => r.UserName === '甲村长');
  cloud('update', 'Tindrel1EX', mine.objectId, JSON.stringify({ CloudTime: { date: localText(Date.now() - 2 * 3600e3) } }));
  await enterSettings('甲村长');
  await page.click(sel(`${set}/Buttons/CloudButton`));
  await page.waitForSelector(sel(`${set}/Cloud/LoadCloudButton1`));
  assert.match(await textOf(`${set}/Cloud/DetailText1`), /^时间：.+\n版本：35\n人口：40/);
  await readAtBothSizes('remake-cloud-slot', `${set}/Cloud`);
  await page.click(sel(`${set}/Cloud/LoadCloudButton1`));
  await page.waitForSelector('#ended:not(.hidden)', { timeout: 15000 });
  const { code } = await game.exited;
  assert.equal(code, 0);
  assert.equal(readFileSync(saveFile, 'utf8'), mine.Cloud1, 'the slot is the save file');
  const after = records().find((r) => r.UserName === '甲村长');
  assert.ok(after.CloudTime.date > localText(Date.now() - 3600e3), 'the download moved the slot time on');
  assert.match(game.log(), /云存档已写入本地/);
  assertNoErrors(game);
});
