// A short classic game played from a worked save, as a player plays it: expand a store, staff a
// producer, explore and lose, train a soldier, explore and win, buy the next unlock and try its
// expedition. Every expedition rolls 3000 (a test setting), so the game's log lines, the labels
// and the save file left on leaving are known exactly.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, PHONE, DESKTOP, waitLabel } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;
const main = 'Canvas1/PMain';
const down = `${main}/Down`;
const army = `${down}/Page400/Viewport/Content`;
const unlocks = `${down}/Page200/Viewport/Content`;
const log = `${main}/Up/Text2/Viewport/Content/MsgText`;
const savePath = () => join(game.data, '第一章', 'Save1.txt');
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const shown = async (path) => (await page.locator(sel(path)).count()) > 0;
const waitText = (path, pattern, what) => waitLabel(page, path, pattern, what);

// Whole seconds since 2022-01-01 local time, as the chapter stamps its save.
const stampNow = () => Math.round((Date.now() - new Date(2022, 0, 1).getTime()) / 1000);

// Eleven years in: both first tiers built, militia trained and the meadow conquered five times
// (territory 1000 + 5 x 4 / 2 x 10 = 1100), the warriors' unlock offered next. No one works the
// quarry, the weapon and armour shops or the herb garden, so their stocks stand still while the
// clock runs; the first house is full, so nobody arrives during the game.
function workedVillage() {
  const now = stampNow();
  const bought = (n) => Array(n).fill(2);
  return {
    resLock100: [0, 0, 0, 0, 0, 0], resLock110: [0, 0, 0, 0, 0, 0],
    page200Lock: [...bought(8), 0, ...Array(28).fill(1)],
    page210Lock: [0, ...Array(14).fill(1)],
    page400Lock: [0, 0, ...Array(10).fill(1)],
    population: 80, humComingCount: 0, totalArea: 1100,
    hum0: { Sum: 60, Idle: 20, Build1: 15, Build2: 15, Build3: 5, Build4: 0, Build5: 5 },
    hum10: { Sum: 12, Idle: 8, Build1: 2, Build2: 2 },
    hum80: { Sum: 8, Idle: 8 },
    build0: { Amount: 60, Max: 60 },
    build1: { Level: 20, Amount: 1090, Max: 1100 }, build2: { Level: 20, Amount: 1090, Max: 1100 },
    build3: { Level: 12, Amount: 700, Max: 800 }, build4: { Level: 5, Amount: 500, Max: 800 },
    build5: { Level: 12, Amount: 700, Max: 800 },
    build10: { Amount: 12, Max: 12 },
    build11: { Amount: 150, Max: 400 }, build12: { Amount: 150, Max: 400 },
    build13: { Amount: 100, Max: 400 }, build14: { Amount: 100, Max: 400 },
    build15: { Amount: 50, Max: 400 },
    build80: { Amount: 8 },
    fight0: { Level: 5 },
    firstTimeStamp: now - 86400, lastTimeStamp: now, timeStamp: now,
    year: 11, mon: 1, day: 1, hour: 0, onlineTime: 40000,
  };
}

before(async () => {
  const save = (data) => {
    mkdirSync(join(data, '第一章'));
    writeFileSync(join(data, '第一章', 'Save1.txt'), JSON.stringify(workedVillage(), null, 2));
  };
  ({ game, page } = await session.play('SceneTitle', {
    args: ['--set', 'classic.explore_roll=3000'], prepare: save, ready: sel('Canvas/Panel/Button1'),
  }));
  await page.click(sel('Canvas/Panel/Button1'));
  await waitText(`${main}/Up/Text`, /^领土:1100\n/, 'territory of the worked village');
});

after(() => session.close());

const logLines = async () => (await page.locator(sel(log)).innerText()).split('\n').filter(Boolean);

// Taps a control and returns the log lines it added, each without its leading time of day.
async function tapAndRead(path, count) {
  const before = (await logLines()).length;
  await page.click(sel(path));
  if (count > 0) {
    await page.waitForFunction(([s, n]) => {
      const e = document.querySelector(s);
      return !!e && e.innerText.split('\n').filter(Boolean).length >= n;
    }, [sel(log), before + count], { timeout: 5000 });
  } else {
    await page.waitForTimeout(300);
  }
  const added = (await logLines()).slice(before);
  for (const line of added) assert.match(line, /^\d{1,2}:\d\d:\d\d /, 'a log line starts with the time of day');
  return added.map((line) => line.replace(/^\S+ /, ''));
}

async function readable(what, shot) {
  await page.waitForTimeout(200);
  assert.deepEqual(await legibilityProblems(page), [], what);
  if (shot) await page.screenshot({ path: join(outDir, `classic-play-${shot}.png`) });
}

// The army list scrolls: each item is read where the player scrolls it into view.
async function armyReadable(what, items, shot) {
  if (shot) await page.screenshot({ path: join(outDir, `classic-play-${shot}.png`) });
  for (const i of items) {
    const item = `${army}/Item${i}`;
    await page.locator(sel(item)).scrollIntoViewIfNeeded();
    await page.waitForTimeout(50);
    assert.deepEqual(await legibilityProblems(page, { within: item }), [], `${what}, army item ${i}`);
  }
}

test('the quarry\'s store is expanded from its stock', async () => {
  await page.click(sel(`${down}/Page100/Toggle4`));
  await waitText(`${main}/DetailText`, /^产出 石头：500\/800\n扩建消耗1溢出库存或50%当前库存$/, 'quarry before');
  assert.equal(await textOf(`${down}/Page100/Toggle4/Label`), '(0)采石场 Lv5\n62.5%+0.0');
  assert.deepEqual(await tapAndRead(`${main}/Bottom/BottomButton0`, 1), ['石头存储上限已增加']);
  // 800 x 1.03 (as a float): the cap shows whole, the stock paid half the old cap.
  await waitText(`${main}/DetailText`, /^产出 石头：100\/823\n/, 'quarry after');
  assert.equal(await textOf(`${down}/Page100/Toggle4/Label`), '(0)采石场 Lv6\n12.1%+0.0');
  await readable('phone, the quarry expanded', 'phone-quarry');
});

test('ten drifters more go to the well after the batch switch', async () => {
  await page.click(sel(`${down}/Page100/Toggle1`));
  await waitText(`${main}/DetailText`, /^产出 清水：/, 'well selected');
  assert.match(await textOf(`${down}/Page100/Toggle1/Label`), /^\(15\)水井 Lv20\n/);
  assert.match(await textOf(`${down}/Page100/Toggle0/Label`), /^\(20\)草屋\n/);
  assert.deepEqual(await tapAndRead(`${main}/Bottom/BottomButton4`, 0), [], 'the switch writes no line');
  await waitText(`${main}/Bottom/BottomButton2/Text`, /^加10人$/, 'batch of ten');
  assert.equal(await textOf(`${main}/Bottom/BottomButton3/Text`), '减10人');
  assert.deepEqual(await tapAndRead(`${main}/Bottom/BottomButton2`, 0), [], 'staffing writes no line');
  await waitText(`${down}/Page100/Toggle1/Label`, /^\(25\)水井 Lv20\n/, 'well staffed');
  assert.match(await textOf(`${down}/Page100/Toggle0/Label`), /^\(10\)草屋\n/);
  await readable('phone, the well staffed', 'phone-well');
});

test('the meadow is lost, a militiaman trained, and the meadow won', async () => {
  await page.click(sel(`${main}/Middle/Toggle3`));
  await page.waitForSelector(sel(`${army}/Item1`));
  assert.ok(!(await shown(`${army}/Item2`)), 'no warriors before their unlock');
  assert.equal(await textOf(`${army}/Item0/Text`), '民兵：8人\n训练需要：流民1，武器防具8 清水食物80');
  // Strength 8 against 10 x 1.1^5: (8 / 16.1051)^2 = 24.67 %, below the roll of 30 %.
  assert.equal(await textOf(`${army}/Item1/Text`), '青青草原：Lv5    生产清水食物\n8 VS 16   24.67%');
  await armyReadable('phone, army before', [0, 1], 'phone-army-before');

  assert.deepEqual(await tapAndRead(`${army}/Item1/Button`, 1), ['青青草原Lv5探索失败，草药减少8']);
  assert.deepEqual(await tapAndRead(`${army}/Item0/Button`, 1), ['你训练了一个民兵']);
  await waitText(`${army}/Item0/Text`, /^民兵：9人\n训练需要：流民1，武器防具9 清水食物90$/, 'training price');
  assert.equal(await textOf(`${army}/Item1/Text`), '青青草原：Lv5    生产清水食物\n9 VS 16   31.23%');

  assert.deepEqual(await tapAndRead(`${army}/Item1/Button`, 1), ['青青草原Lv5探索成功，领土增加50']);
  await waitText(`${army}/Item1/Text`, /^青青草原：Lv6    生产清水食物\n9 VS 18   25\.81%$/, 'meadow conquered');
  await waitText(`${main}/Up/Text`, /^领土:1150\n/, 'territory after the conquest');
  await armyReadable('phone, army after', [0, 1], 'phone-army-after');
});

test('the warriors are unlocked and their forest is out of reach without any', async () => {
  await page.click(sel(`${main}/Middle/Toggle1`));
  await page.waitForSelector(sel(`${unlocks}/Button8`));
  assert.equal(await textOf(`${unlocks}/Button8/Text`), '解锁：战士\n清水 食物各1000');
  assert.ok(!(await shown(`${unlocks}/Button9`)));
  await readable('phone, unlocks before', 'phone-unlocks-before');
  assert.deepEqual(await tapAndRead(`${unlocks}/Button8`, 1), ['战士已解锁']);
  await page.waitForSelector(sel(`${unlocks}/Button8`), { state: 'detached' });
  assert.equal(await textOf(`${unlocks}/Button9/Text`), '解锁：石屋\n木头 石头 文化各8000');
  await readable('phone, unlocks after', 'phone-unlocks-after');

  await page.click(sel(`${main}/Middle/Toggle3`));
  await page.waitForSelector(sel(`${army}/Item3`));
  assert.equal(await textOf(`${army}/Item2/Text`), '战士：0人\n训练需要：村民1，武器防具0 清水食物0');
  assert.equal(await textOf(`${army}/Item3/Text`), '幽暗密林：Lv0    生产木头\n0 VS 1   0.00%');
  assert.deepEqual(await tapAndRead(`${army}/Item3/Button`, 1), ['胜率过低，无法探索']);
  await armyReadable('phone, army with warriors', [0, 1, 2, 3], 'phone-army-warriors');
});

test('on a desktop window the pages played read well', async () => {
  await page.setViewportSize(DESKTOP);
  await armyReadable('desktop, army', [0, 1, 2, 3], 'desktop-army');
  await page.click(sel(`${main}/Middle/Toggle1`));
  await page.waitForSelector(sel(`${unlocks}/Button9`));
  await readable('desktop, unlocks', 'desktop-unlocks');
  await page.click(sel(`${main}/Middle/Toggle0`));
  await page.click(sel(`${down}/Page100/Toggle4`));
  await waitText(`${main}/DetailText`, /^产出 石头：100\/823\n/, 'quarry on the desktop');
  await readable('desktop, buildings', 'desktop-quarry');
  await page.setViewportSize(PHONE);
});

test('leaving for the title saves what was played', async () => {
  await page.click(sel(`${main}/Middle/Toggle4`));
  await page.click(sel(`${down}/Page500/Button2`));
  await page.waitForSelector(sel('Canvas/Panel/Button1'));
  const s = JSON.parse(readFileSync(savePath(), 'utf8'));
  // The store: 800 x 1.03 as a float, one level more, half the old cap paid from the stock.
  assert.deepEqual([s.build4.Max, s.build4.Level, s.build4.Amount], [823.9999771118164, 6, 100]);
  // Ten to the well, one to the militia.
  assert.deepEqual([s.hum0.Sum, s.hum0.Idle, s.hum0.Build1], [59, 9, 25]);
  assert.deepEqual([s.hum80.Sum, s.hum80.Idle], [9, 9]);
  // The ninth militiaman's weapon and armour; the lost expedition's herbs (the won one is free).
  assert.deepEqual([s.build13.Amount, s.build14.Amount, s.build15.Amount], [92, 92, 42]);
  assert.deepEqual([s.fight0.Level, s.fight1.Level, s.totalArea], [6, 0, 1150]);
  // The warriors bought; the stone house, their training and their forest, two upgrades opened.
  assert.equal(s.page200Lock[8], 2);
  assert.equal(s.page200Lock[9], 0);
  assert.deepEqual(s.page400Lock.slice(0, 4), [0, 0, 0, 0]);
  assert.deepEqual([s.page210Lock[1], s.page210Lock[3]], [0, 0]);
});
