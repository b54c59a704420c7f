// The remake opened from the title screen: a first start makes its save, grants the first
// achievements and puts every panel of the remake on the phone screen.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { startGame, startBrowser, outDir } from './harness.mjs';

let game, browser, page;
const sel = (path) => `[data-path="${path}"]`;
const main = 'Canvas/MainPanel';
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();

before(async () => {
  mkdirSync(outDir, { recursive: true });
  game = await startGame('SceneTitle');
  browser = await startBrowser();
  page = await browser.context.newPage();
  await page.goto(game.url);
  await page.waitForSelector(sel('Canvas/Panel/Button1EX'));
});

after(async () => {
  if (browser) await browser.close();
  if (game) await game.stop();
});

test('the title button opens the remake with its save made and checked', async () => {
  await page.click(sel('Canvas/Panel/Button1EX'));
  await page.waitForSelector(sel(`${main}/TopPanel/VersionText`));
  assert.equal(await textOf(`${main}/TopPanel/VersionText`), 'Tindrel重制V0.35');
  assert.ok(existsSync(join(game.data, '第一章重制', 'Save1Ex.txt')), 'the new game was written');
  // The first start's achievement lines are in the message log.
  const log = await textOf(`${main}/UpPanel/LogView/Viewport/Content/MessageText`);
  assert.match(log, /\d\d-\d\d \d\d:\d\d 离线时长达成，成就点\+1/);
  assert.match(log, /人口数量达成，成就点\+1/);
  assert.doesNotMatch(game.log(), /\[Error\]/);
});

test('the four panels always on view are shown, the others hidden', async () => {
  for (const p of ['TopPanel', 'UpPanel', 'MiddlePanel', 'BuildPanel'])
    await page.waitForSelector(sel(`${main}/${p}`));
  for (const p of ['MessageBOX', 'MachinePanel', 'AchievePanel', 'ReadmePanel', 'SetPanel'])
    assert.equal(await page.locator(sel(`${main}/${p}`)).count(), 0, p);
  const tabs = [];
  for (let k = 0; k < 5; k++) tabs.push(await textOf(`${main}/MiddlePanel/Tabs/MiddleToggle${k}/MiddleText${k}`));
  assert.deepEqual(tabs, ['建筑', '设备', '成就', '说明', '设置']);
  await page.screenshot({ path: join(outDir, 'remake-first-screen.png') });
});

test('the tier toggles form one exclusive group', async () => {
  const tier = (t) => sel(`${main}/BuildPanel/LeftPanel/LeftToggle${t}`);
  await page.click(tier(2));
  await page.waitForFunction((s) => document.querySelector(s).classList.contains('on'), tier(2));
  assert.ok(!(await page.locator(tier(0)).evaluate((e) => e.classList.contains('on'))));
});
