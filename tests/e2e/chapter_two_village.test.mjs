// Chapter two as a player meets it: a new village, every village tab, land bought for a building,
// the building staffed; then the village again with full stocks, recruiting. On a phone and on a
// desktop, every label must be legible (14 CSS pixels or more), fit its box and overlap no other.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, assertNoErrors, rememberAccount, PHONE, DESKTOP } from './harness.mjs';
import { checkLabels, crcText, resize } from './chapter_two_page.mjs';

const main = 'Canvas/MainPanel';
const sel = (path) => `[data-path="${main}/${path}"]`;

const session = new Session();
let data, game, page;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const logText = () => textOf('MsgScrollView/Viewport/Content/MsgText');
const waitLog = (pattern) => page.waitForFunction(
  ([s, p]) => new RegExp(p).test(document.querySelector(s)?.innerText ?? ''),
  [sel('MsgScrollView/Viewport/Content/MsgText') + ' > .label', pattern.source]);
const tap = async (path) => { await page.locator(sel(path)).click(); };
const shown = async (path, on = true) => page.waitForSelector(sel(path), { state: on ? 'visible' : 'detached' });

async function openGame() {
  ({ game, page } = await session.play('Tindrel2', { args: ['--data', data], ready: sel('TitlePanel/Text') }));
  await resize(page, PHONE);
  await page.waitForFunction((s) => /Tindrel\d+年/.test(document.querySelector(s)?.innerText ?? ''),
    sel('TitlePanel/Text') + ' > .label');
}

const closeGame = () => session.end();

async function both(name, check = true) {
  for (const [size, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
    await resize(page, viewport);
    if (check) await checkLabels(page, `${name} on a ${size}`);
    await page.screenshot({ path: join(outDir, `chapter2-${name}-${size}.png`) });
  }
  await resize(page, PHONE);
}

before(() => {
  data = session.data;
  rememberAccount(data, '村长');  // chapter two opens under the remembered account
});

after(() => session.close());

test('a new village opens on the overview with its title line and log', async () => {
  await openGame();
  assert.match(await textOf('TitlePanel/Text'), /^\s?v6-12\/15 {3}Tindrel1年1月01日\d\d时\d\d分 {3}领土0\.5万\(24%\)$/);
  assert.match(await logText(), /欢迎来到Tindrel！/);
  assert.match(await textOf('TotalPanel/Text'), /领土：5000\n\s*空地：3780\n\s*建筑：220\n\s*其他：1000/);
  assert.ok(existsSync(join(data, '第二章', 'T2Data.txt')), 'the new village was saved');
  await both('overview');
  await tap('TotalPanel/DetailButton2');
  await shown('DetailPanel/Text');
  assert.match(await textOf('DetailPanel/Text'), /【资源详情】[\s\S]*木材：\s*200/);
  await both('resource-details');
  await tap('DetailPanel/Close');
  await shown('DetailPanel', false);
  await tap('TotalPanel/DetailButton1');
  assert.match(await textOf('DetailPanel/Text'), /【领土详情】[\s\S]*水源：200 \+/);
  await tap('DetailPanel/Close');
  assertNoErrors(game);
});

test('every village tab opens its panel', async () => {
  const panels = ['TotalPanel', 'BuildPanel', 'VillagerPanel', 'UnlockPanel', 'UpgradePanel'];
  for (let i = 0; i < panels.length; i++) {
    await tap(`BottomPanel2/B0Panel/B0Button[${i}]`);
    await shown(panels[i]);
    for (let k = 0; k < panels.length; k++) if (k !== i) assert.equal(await page.locator(sel(panels[k])).count(), 0);
    await both(panels[i].replace('Panel', '').toLowerCase());
  }
});

test('land is bought for a building and the building is staffed', async () => {
  await tap('BottomPanel2/B0Panel/B0Button[1]');
  await shown('BuildPanel/Viewport/Content/Build2');
  assert.match(await textOf('BuildPanel/Viewport/Content/Build2/BuildSlider/Text'), /道路 20\n占比：9\.1%/);
  // The quarry: ten more land for its material, then one idle villager of level 1 at work.
  await tap('BuildPanel/Viewport/Content/Build8/BuildSlider/Text');
  await shown('BuildBox/BuildArea/Text');
  assert.match(await textOf('BuildBox/BuildArea/Text'), /扩建面积：10\n需求材料：\S+ \d+/);
  await both('build-box');
  await tap('BuildBox/Button3');
  await waitLog(/采石场面积已扩建10/);
  await shown('BuildBox', false);
  assert.match(await textOf('BuildPanel/Viewport/Content/Build8/BuildSlider/Text'), /采石场 20/);

  await tap('BuildPanel/Viewport/Content/Build8');
  await tap('BuildBox/Image/Toggle1');
  await shown('BuildBox/BuildHum/Down/DownButton1');
  assert.equal(await textOf('BuildBox/BuildHum/Text'), '选择人员：');
  assert.equal(await textOf('BuildBox/BuildHum/Down/DownButton1/Text'), 'Lv1  2');
  await both('worker-levels');
  await tap('BuildBox/BuildHum/Down/DownButton1');
  await shown('BuildBox/BuildHum/Slider');
  assert.match(await textOf('BuildBox/BuildHum/Text'), /采石场\n当前人员Lv1：1\/2人/);
  await tap('BuildBox/BuildHum/Button+');
  await page.waitForFunction((s) => /：2\/2人/.test(document.querySelector(s)?.innerText ?? ''), sel('BuildBox/BuildHum/Text') + ' > .label');
  await both('worker-slider');
  await tap('BuildBox/Button3');
  await shown('BuildBox', false);
  await page.waitForFunction((s) => /2人\(Lv 1\)/.test(document.querySelector(s)?.innerText ?? ''),
    sel('BuildPanel/Viewport/Content/Build8/BuildSlider/Text') + ' > .label');
  await closeGame();
});

test('with full stocks the housing recruits new villagers', async () => {
  // The saved village, given plenty of drinking water and food, with a fresh checksum.
  const file = join(data, '第二章', 'T2Data.txt');
  let text = readFileSync(file, 'utf8');
  for (const name of ['饮水', '食物'])
    text = text.replace(new RegExp(`("Name": "${name}",\\n\\s*"Amount": )[^\\n]+`), '$1' + '30000.0');
  text = text.replace(/("Name": "仓库",\n\s*"Level": 1,\n\s*"Area": )\d+/, '$1' + '1000');
  const body = text.replace(/\n$/, '');
  text = body.slice(0, 12) + crcText(body.slice(21)) + body.slice(20) + '\n';
  writeFileSync(file, text);

  await openGame();
  await waitLog(/欢迎回到Tindrel/);
  assert.doesNotMatch(await logText(), /存档读取失败/);
  await tap('BottomPanel2/B0Panel/B0Button[1]');
  await tap('BuildPanel/Viewport/Content/Build0');
  await tap('BuildBox/Image/Toggle1');
  await shown('BuildBox/BuildHum/Slider');
  assert.match(await textOf('BuildBox/BuildHum/Text'), /^招募0村民\n费用：0饮水、食物$/);
  await tap('BuildBox/BuildHum/Button+');
  await tap('BuildBox/BuildHum/Button+');
  await page.waitForFunction((s) => /招募2村民/.test(document.querySelector(s)?.innerText ?? ''), sel('BuildBox/BuildHum/Text') + ' > .label');
  await both('recruit');
  await tap('BuildBox/Button3');
  await waitLog(/你招募了一位村民。/);
  await tap('BottomPanel2/B0Panel/B0Button[0]');
  await page.waitForFunction((s) => /村民总数：32/.test(document.querySelector(s)?.innerText ?? ''), sel('TotalPanel/Text') + ' > .label');
  // The log expanded over the panels, then collapsed again.
  await tap('MsgScrollView/+-Button');
  await page.waitForFunction((s) => document.querySelector(s)?.innerText === '-', sel('MsgScrollView/+-Button/Text') + ' > .label');
  await both('log-expanded', false);
  await tap('MsgScrollView/+-Button');
  assertNoErrors(game);
  await closeGame();
});
