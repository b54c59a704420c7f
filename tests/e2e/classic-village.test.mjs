// A grown classic village (every tier open, large stocks, the lists and the army page filled) read
// on a phone and on a desktop window: the widest texts the screen shows must stay legible.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const session = new Session();
let page;
const sel = (path) => `[data-path="${path}"]`;
const main = 'Canvas1/PMain';
const down = `${main}/Down`;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();

// Whole seconds since 2022-01-01 local time, as the chapter stamps its save.
const stampNow = () => Math.round((Date.now() - new Date(2022, 0, 1).getTime()) / 1000);

// Members the file leaves out keep a new game's values.
function grownVillage() {
  const now = stampNow();
  const open = (n) => Array(n).fill(0);
  const save = {
    resLock100: open(6), resLock110: open(6), resLock120: open(6), resLock130: open(6),
    page200Lock: [...Array(23).fill(2), ...open(6), ...Array(8).fill(1)],
    page210Lock: [...open(8), ...Array(7).fill(1)],
    page220Lock: [0, 0, 0, 0, 1, 1, 1],
    page400Lock: [0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1],
    population: 2345,
    // The territory follows the conquests: the castle taken 100 times holds 99000.
    fight4: { Level: 100 },
    firstTimeStamp: now - 86400, lastTimeStamp: now, timeStamp: now,
    year: 3, mon: 11, day: 28, hour: 23, onlineTime: 40000,
  };
  const names = { 0: '流民', 10: '村民', 20: '乡民', 30: '市民' };
  for (const t of [0, 10, 20, 30])
    save[`hum${t}`] = { Name: names[t], Sum: 400, Idle: 150, Build1: 50, Build2: 50, Build3: 50, Build4: 50, Build5: 50 };
  for (const t of [0, 10, 20, 30]) {
    save[`build${t}`] = { Level: 1, Amount: 400, Max: 1000 };
    for (let k = 1; k <= 5; k++)
      save[`build${t + k}`] = { Level: 12 + k, Amount: 98765.4, OverAmount: 45678, Max: 123000 };
  }
  for (const k of [80, 81, 82, 83]) save[`hum${k}`] = { Sum: 120, Idle: 120 };
  for (const k of [90, 91, 92, 93]) save[`build${k}`] = { Amount: 12, Max: 15 };
  return save;
}

before(async () => {
  const save = (data) => {
    mkdirSync(join(data, '第一章'));
    writeFileSync(join(data, '第一章', 'Save1.txt'), JSON.stringify(grownVillage(), null, 2));
  };
  ({ page } = await session.play('SceneTitle', { prepare: save, ready: sel('Canvas/Panel/Button1') }));
  await page.click(sel('Canvas/Panel/Button1'));
  await page.waitForFunction((s) => /领土:100000/.test(document.querySelector(s)?.innerText || ''), sel(`${main}/Up/Text`));
});

after(() => session.close());

async function readable(what, shot) {
  await page.waitForTimeout(200);
  assert.deepEqual(await legibilityProblems(page), [], what);
  if (shot) await page.screenshot({ path: join(outDir, `classic-village-${shot}.png`) });
}

for (const size of [{ name: 'phone', width: 390, height: 844 }, { name: 'desktop', width: 1280, height: 800 }]) {
  test(`every page of a grown village reads well on the ${size.name}`, async () => {
    await page.setViewportSize(size);
    await page.click(sel(`${main}/Middle/Toggle0`));
    // Both board columns with all four tiers.
    const board = await textOf(`${main}/Up/Text`);
    assert.equal(board.split('\n').filter(Boolean).length, 11, board);
    for (let t = 0; t < 4; t++) {
      await page.click(sel(`${down}/Page10/Toggle${t}`));
      await page.waitForSelector(sel(`${down}/Page1${t}0/Toggle5`));
      await page.click(sel(`${down}/Page1${t}0/Toggle${t === 2 ? 4 : 3}`));
      await page.waitForFunction((s) => /产出/.test(document.querySelector(s)?.innerText || ''), sel(`${main}/DetailText`));
      await readable(`${size.name}, tier ${t + 1}`, t === 3 ? `${size.name}-tier4` : null);
    }
    await page.click(sel(`${down}/Page10/Toggle1`));
    await page.click(sel(`${down}/Page110/Toggle1`));
    await page.click(sel(`${down}/Page110/Toggle0`));
    await page.waitForFunction((s) => /加1人/.test(document.querySelector(s)?.innerText || ''), sel(`${main}/DetailText`));
    await readable(`${size.name}, a house's promotion line`);

    await page.click(sel(`${main}/Middle/Toggle1`));
    await page.waitForSelector(sel(`${down}/Page200/Viewport/Content/Button23`));
    await readable(`${size.name}, unlocks`, `${size.name}-unlocks`);
    await page.click(sel(`${down}/Page20/Toggle1`));
    await page.click(sel(`${down}/Page210/Viewport/Content/Toggle1`));
    await page.waitForFunction((s) => /二级建筑/.test(document.querySelector(s)?.innerText || ''), sel(`${main}/DetailText`));
    await readable(`${size.name}, upgrades`, `${size.name}-upgrades`);
    await page.click(sel(`${down}/Page20/Toggle2`));
    await page.click(sel(`${down}/Page220/Viewport/Content/Toggle1`));
    await page.waitForFunction((s) => /净水|清水/.test(document.querySelector(s)?.innerText || ''), sel(`${main}/DetailText`));
    await readable(`${size.name}, devices`, `${size.name}-devices`);

    await page.click(sel(`${main}/Middle/Toggle3`));
    await page.waitForSelector(sel(`${down}/Page400/Viewport/Content/Item9`));
    assert.match(await textOf(`${down}/Page400/Viewport/Content/Item0/Text`), /^民兵：120人\n训练需要：/);
    await page.screenshot({ path: join(outDir, `classic-village-${size.name}-army.png`) });
    // The list scrolls: each item is read where the player scrolls it into view.
    for (const i of [0, 1, 2, 3, 4, 5, 6, 7, 9]) {
      const item = `${down}/Page400/Viewport/Content/Item${i}`;
      await page.locator(sel(item)).scrollIntoViewIfNeeded();
      await page.waitForTimeout(50);
      assert.deepEqual(await legibilityProblems(page, { within: item }), [], `${size.name}, army item ${i}`);
    }
    await page.click(sel(`${main}/Middle/Toggle2`));
    await readable(`${size.name}, help`, `${size.name}-help`);

    await page.click(sel(`${main}/Middle/Toggle4`));
    await page.click(sel(`${down}/Page500/Button1`));
    await page.waitForFunction((s) => /Lv/.test(document.querySelector(s)?.innerText || ''), sel(`${main}/Up/Text1`));
    await readable(`${size.name}, store mode`, `${size.name}-store-mode`);
    await page.click(sel(`${down}/Page500/Button1`));
  });
}
