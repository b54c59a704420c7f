// Chapter two from a worked village: an unlock, two upgrades and a manual save with its cool-down,
// the settings texts, the population tab and the camp, on a phone and on a desktop.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, assertNoErrors, rememberAccount, PHONE, DESKTOP } from './harness.mjs';
import { checkLabels, playWorked, resize } from './chapter_two_page.mjs';
import { legibilityProblems } from './legibility.mjs';

const main = 'Canvas/MainPanel';
const sel = (path) => `[data-path="${main}/${path}"]`;
const session = new Session();
let data, game, page;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const tap = async (path) => { await page.locator(sel(path)).click(); };
const waitText = (path, pattern) => page.waitForFunction(
  ([s, p]) => new RegExp(p).test(document.querySelector(s)?.innerText ?? ''), [sel(path) + ' > .label', pattern.source]);
const waitLog = (pattern) => waitText('MsgScrollView/Viewport/Content/MsgText', pattern);

async function both(name) {
  for (const [size, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
    await resize(page, viewport);
    await checkLabels(page, `${name} on a ${size}`);
    await page.screenshot({ path: join(outDir, `chapter2-${name}-${size}.png`) });
  }
  await resize(page, PHONE);
}

// The saved village with the given stocks and bank.
function worked(stocks, bank) {
  return (text) => {
    for (const [name, amount] of Object.entries(stocks))
      text = text.replace(new RegExp(`("Name": "${name}",\\n\\s*"Amount": )[^\\n]+`), `$1${amount}.0`);
    text = text.replace(/("Name": "仓库",\n\s*"Level": 1,\n\s*"Area": )\d+/, '$11000');
    return text.replace(/("offlineTimeSum": )\d+/, `$1${bank}`);
  };
}

before(async () => {
  data = session.data;
  rememberAccount(data, '村长');  // chapter two opens under the remembered account
  ({ game, page } = await playWorked(session, worked({ 饮水: 6000, 食物: 6000, 铁矿: 500, 研究点: 1000 }, 8000)));
});

after(() => session.close());

test('the worked village is taken as saved', async () => {
  assert.doesNotMatch(await textOf('MsgScrollView/Viewport/Content/MsgText'), /存档读取失败/);
  await waitText('TotalPanel/Text', /离线时间：8\d\d\d/);
});

test('an unlock and two upgrades are bought', async () => {
  await tap('BottomPanel2/B0Panel/B0Button[3]');
  await page.waitForSelector(sel('UnlockPanel/Viewport/Content/Unlock4'));
  assert.equal(await textOf('UnlockPanel/Viewport/Content/Unlock4/Text'), '[解锁：村庄繁荣]');
  await tap('UnlockPanel/Viewport/Content/Unlock4');
  await waitLog(/需要：饮水5000 食物5000\n.*\[村庄繁荣\]已解锁/);
  await waitText('UnlockPanel/Viewport/Content/Unlock4/Text', /^村庄繁荣\[已解锁\]$/);
  await tap('UnlockPanel/Viewport/Content/Unlock2');  // the store upgrade: 200 research, 100 iron
  await waitLog(/\[仓库扩容\]已解锁/);
  await both('unlock-done');

  await tap('BottomPanel2/B0Panel/B0Button[4]');
  await page.waitForSelector(sel('UpgradePanel/Viewport/Content/Upgrade3'));
  await tap('UpgradePanel/Viewport/Content/Upgrade2');
  await waitLog(/生产加速已升级到Lv2！/);
  await waitText('UpgradePanel/Viewport/Content/Upgrade2/Text', /^生产加速Lv2$/);
  await tap('UpgradePanel/Viewport/Content/Upgrade3');
  await waitLog(/仓库扩容已升级到Lv2！/);
  await both('upgrade-done');
});

test('the manual save waits for its cool-down, then writes the file', async () => {
  await tap('MsgScrollView/SaveButton');
  const log = await textOf('MsgScrollView/Viewport/Content/MsgText');
  if (!/存档已手动保存。/.test(log)) {
    await waitLog(/手动保存冷却中。/);
    // Ten ticks of the clock after the start (a tick is 1.02 s).
    await page.waitForTimeout(11000);
    await tap('MsgScrollView/SaveButton');
  }
  await waitLog(/存档已手动保存。/);
  const saved = readFileSync(join(data, '第二章', 'T2Data.txt'), 'utf8');
  assert.match(saved, /"Name": "生产加速",\n(\s*"[^"]+": [^\n]+\n)*?\s*"Lv": 2,/);
  await tap('MsgScrollView/SaveButton');
  await waitLog(/存档已手动保存。\n.*手动保存冷却中。/);
});

test('the settings texts, the population tab and the camp', async () => {
  await tap('BottomPanel/Toggle5');
  await tap('BottomPanel2/B5Panel/B5Button[0]');
  await waitText('SettingPanel/Text', /【开局建议】/);
  await both('settings');
  // Every help text reads in whole lines, none ending on a lone character.
  const help = async (what) => assert.deepEqual(
    await legibilityProblems(page, { within: `${main}/SettingPanel` }), [], what);
  await help('the first help text');
  for (const [button, start] of [[2, /没有写/], [3, /也没写/], [4, /还没写/], [1, /游戏时间一年为现实一天/]]) {
    await tap(`SettingPanel/Button${button}`);
    await waitText('SettingPanel/Text', start);
    await help(`help text ${button}`);
  }
  await tap('BottomPanel/Toggle0');
  await tap('BottomPanel2/B0Panel/B0Button[2]');
  await tap('VillagerPanel/Viewport/Content/VillagerTitle/AutoLvlUpButton');
  await waitText('VillagerPanel/Viewport/Content/VillagerTitle/AutoLvlUpButton/Text', /^村民升级\[开\]$/);
  await waitLog(/村民自动升级已开启/);
  await tap('BottomPanel/Toggle1');
  await tap('BottomPanel2/B1Panel/B1Button[0]');
  await waitLog(/生产力500开启/);
  await tap('BottomPanel2/B1Panel/B1Button[1]');
  await page.waitForSelector(sel('FightPanel1/Text'));
  await both('grassland');
  assertNoErrors(game);
});
