// The classic chapter opened from the title screen, played through its tabs on a phone and on a
// desktop window: every page shows, the labels are legible and fit, and the settings page leads
// back to the title.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, assertNoErrors, PHONE, DESKTOP, waitLabel } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;
const main = 'Canvas1/PMain';
const down = `${main}/Down`;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const visible = async (path) => (await page.locator(sel(path)).count()) > 0;
const waitText = (path, pattern, what) => waitLabel(page, path, pattern, what);

const sizes = { phone: PHONE, desktop: DESKTOP };

before(async () => {
  ({ game, page } = await session.play('SceneTitle', { ready: sel('Canvas/Panel/Button1') }));
});

after(() => session.close());

// Every label on screen legible: at least 14 CSS pixels, inside its box, nothing on top of another.
async function checkLabels(what) {
  assert.deepEqual(await legibilityProblems(page), [], what);
}

async function shot(name) {
  await page.screenshot({ path: join(outDir, `classic-${name}.png`) });
}

async function tap(path) {
  await page.click(sel(path));
}

test('the title button opens the classic chapter on its buildings page', async () => {
  await tap('Canvas/Panel/Button1');
  await waitText(`${main}/Top/Text`, /^Tindrel1年1月1日\d+时 {6}在线/, 'status line');
  // From the first frame on, before the first tick too, the online share is a number.
  assert.match(await textOf(`${main}/Top/Text`), /在线\d+%$/);
  for (let k = 0; k < 5; k++) assert.ok(await visible(`${down}/Page100/Toggle${k}`), `item ${k}`);
  assert.ok(!(await visible(`${down}/Page100/Toggle5`)));
  assert.ok(!(await visible(`${main}/Bottom`)), 'no action bar before a selection');
  assert.match(await textOf(`${main}/Up/Text`), /^领土:1000\n清水:/);
  assert.match(await textOf(`${main}/Up/Text1`), /^人口:5 {2}生产:/);
  await page.waitForTimeout(300);
  await checkLabels('phone, buildings');
  await shot('phone-buildings');
});

test('selecting a producer shows its detail line and the action bar', async () => {
  await tap(`${down}/Page100/Toggle2`);
  await waitText(`${main}/DetailText`, /^产出 食物：/, 'detail line of the farm');
  assert.match(await textOf(`${main}/DetailText`), /^产出 食物：\d+\/200\n扩建消耗1溢出库存或50%当前库存$/);
  assert.ok(await visible(`${main}/Bottom`));
  assert.equal(await textOf(`${main}/Bottom/BottomButton2/Text`), '加1人');
  assert.match(await textOf(`${down}/Page100/Toggle2/Label`), /^\(\d+\)农田 Lv1\n/);
  // The house disables the add, remove and switch buttons.
  await tap(`${down}/Page100/Toggle0`);
  await waitText(`${main}/DetailText`, /^流民：/, 'detail line of the house');
  assert.ok(await page.locator(sel(`${main}/Bottom/BottomButton2`)).evaluate((e) => e.classList.contains('off')));
  await checkLabels('phone, a house selected');
  await shot('phone-selected');
});

test('every main tab and the second tier show their pages', async () => {
  await tap(`${down}/Page10/Toggle1`);
  await page.waitForSelector(sel(`${down}/Page110`));
  assert.ok(!(await visible(`${down}/Page100`)));
  await tap(`${down}/Page10/Toggle0`);
  await page.waitForSelector(sel(`${down}/Page100`));

  await tap(`${main}/Middle/Toggle1`);
  await page.waitForSelector(sel(`${down}/Page200/Viewport/Content/Button0`));
  assert.equal(await textOf(`${down}/Page200/Viewport/Content/Button0/Text`), '解锁：小学\n清水 食物各200');
  await checkLabels('phone, unlocks');
  await shot('phone-unlocks');
  await tap(`${down}/Page20/Toggle1`);
  await page.waitForSelector(sel(`${down}/Page210`));
  await tap(`${down}/Page20/Toggle2`);
  await page.waitForSelector(sel(`${down}/Page220`));

  await tap(`${main}/Middle/Toggle2`);
  await page.waitForSelector(sel(`${down}/Page300/Text`));
  await checkLabels('phone, help');
  await tap(`${main}/Middle/Toggle3`);
  await page.waitForSelector(sel(`${down}/Page400`));
  await tap(`${main}/Middle/Toggle4`);
  await page.waitForSelector(sel(`${down}/Page500/Button2`));
  await checkLabels('phone, settings');
  await shot('phone-settings');
});

test('the board switches to its store mode from the settings page', async () => {
  await tap(`${down}/Page500/Button1`);
  await waitText(`${main}/Up/Text`, /清水:Lv1/, 'store mode');
  await checkLabels('phone, store mode');
  await tap(`${down}/Page500/Button1`);
  await waitText(`${main}/Up/Text`, /清水: *\d+[+-]/, 'stock mode');
});

test('on a desktop window the screen is legible too', async () => {
  await page.setViewportSize(sizes.desktop);
  await page.waitForTimeout(300);
  await tap(`${main}/Middle/Toggle0`);
  await page.waitForSelector(sel(`${down}/Page100`));
  await tap(`${down}/Page100/Toggle1`);
  await waitText(`${main}/DetailText`, /^产出 清水：/, 'detail line of the well');
  await checkLabels('desktop, buildings');
  await shot('desktop-buildings');
  await tap(`${main}/Middle/Toggle1`);
  await page.waitForSelector(sel(`${down}/Page200`));
  await checkLabels('desktop, unlocks');
  await shot('desktop-unlocks');
  await page.setViewportSize(sizes.phone);
});

test('save and back to the title from the settings page', async () => {
  await tap(`${main}/Middle/Toggle4`);
  await page.waitForSelector(sel(`${down}/Page500/Button2`));
  await tap(`${down}/Page500/Button2`);
  await page.waitForSelector(sel('Canvas/Panel/Button1'));
  assert.ok(existsSync(join(game.data, '第一章', 'Save1.txt')), 'the village was saved');
  assertNoErrors(game);
});
