// The remake opened from the title screen and played: a first start makes its save, grants the
// first achievements and puts every panel on the phone screen; the date and the stocks move, the
// tiers switch, a row's add button staffs it, the speed button speeds the clock up. Then a worked
// village shows every tab at phone and desktop size, each label legible and unclipped.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, existsSync, readFileSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Session, startGame, outDir, assertNoErrors, PHONE, DESKTOP } from './harness.mjs';
import { coveredNumbers, smallTouchTargets } from './legibility.mjs';

const session = new Session();
let game, browser, page, savedText;
const sel = (path) => `[data-path="${path}"]`;
const main = 'Canvas/MainPanel';
const build = `${main}/BuildPanel/DownPanel`;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const waitText = (path, re) => page.waitForFunction(([s, src]) => {
  const l = document.querySelector(s + ' > .label');
  return l && new RegExp(src).test(l.innerText);
}, [sel(path), re.source]);
const tab = (k) => sel(`${main}/MiddlePanel/Tabs/MiddleToggle${k}`);

before(async () => {
  ({ game, page, browser } = await session.play('SceneTitle', { ready: sel('Canvas/Panel/Button1EX') }));
});

after(() => session.close());

test('the title button opens the remake with its save made and checked', async () => {
  await page.click(sel('Canvas/Panel/Button1EX'));
  await page.waitForSelector(sel(`${main}/TopPanel/VersionText`));
  assert.equal(await textOf(`${main}/TopPanel/VersionText`), 'Tindrel重制V0.35');
  assert.ok(existsSync(join(game.data, '第一章重制', 'Save1Ex.txt')), 'the new game was written');
  // The first start's achievement lines are in the message log.
  const log = await textOf(`${main}/UpPanel/LogView/Viewport/Content/MessageText`);
  assert.match(log, /\d\d-\d\d \d\d:\d\d 离线时长达成，成就点\+1/);
  assert.match(log, /人口数量达成，成就点\+1/);
  assertNoErrors(game);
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

test('the tiers switch the six rows and come back', async () => {
  const tier = (t) => sel(`${main}/BuildPanel/LeftPanel/LeftToggle${t}`);
  await waitText(`${build}/Panel0/Text0`, /^草屋：\d+\/\d+人/);
  await page.click(tier(1));
  await waitText(`${build}/Panel0/Text0`, /^木屋：未解锁$/);
  assert.ok(!(await page.locator(tier(0)).evaluate((e) => e.classList.contains('on'))));
  assert.equal(await textOf(`${build}/Panel0/ButtonEx/Text`), '解锁');
  await page.click(tier(0));
  await waitText(`${build}/Panel0/Text0`, /^草屋：/);
  await waitText(`${build}/Panel1/Text1`, /^水井 Lv1：/);
});

test('the add button puts a drifter to work in the lumber camp', async () => {
  await waitText(`${build}/Panel3/Text3`, /^伐木场 Lv1：0人/);
  await page.click(sel(`${build}/Panel3/Button+`));
  await waitText(`${build}/Panel3/Text3`, /^伐木场 Lv1：1人/);
});

test('a message box leaves the message log at its newest line', async () => {
  const viewport = sel(`${main}/UpPanel/LogView/Viewport`);
  const scroll = () => page.locator(viewport).evaluate((v) => [v.scrollTop, v.scrollHeight - v.clientHeight]);
  const [top, max] = await scroll();
  assert.ok(max > 0, "the first start's lines overflow the log");
  assert.ok(Math.abs(top - max) <= 1, `the log shows its newest line (${top} of ${max})`);
  await page.click(sel(`${build}/Panel1/ButtonEx`));  // expanding the well without the stone for it
  await page.waitForSelector(sel(`${main}/MessageBOX`));
  await page.waitForTimeout(300);
  const [after, maxAfter] = await scroll();
  assert.ok(Math.abs(after - maxAfter) <= 1, `still at the newest line once the box shows (${after} of ${maxAfter})`);
  assert.deepEqual(await coveredNumbers(page), [], 'the box covers no live number on the phone');
  await page.screenshot({ path: join(outDir, 'remake-message-box-phone.png') });
  // A window of another shape gives the log another height: it still shows its newest line.
  await page.setViewportSize(DESKTOP);
  await page.waitForTimeout(500);
  const [onDesktop, maxOnDesktop] = await scroll();
  assert.ok(Math.abs(onDesktop - maxOnDesktop) <= 1, `at the newest line on a desktop (${onDesktop} of ${maxOnDesktop})`);
  assert.deepEqual(await coveredNumbers(page), [], 'the box covers no live number on the desktop');
  await page.screenshot({ path: join(outDir, 'remake-message-box-desktop.png') });
  await page.setViewportSize(PHONE);
});

test('the speed button speeds the clock up; the date and the stocks move', async () => {
  const date = `${main}/TopPanel/TimeText`;
  const wood = `${main}/UpPanel/ResText/UpItem3/Slider/Text`;
  await page.click(sel(`${main}/TopPanel/SpeedButton`));
  await waitText(`${main}/TopPanel/SpeedButton/SpeedText`, /^X10$/);
  await waitText(`${main}/MessageBOX/Text`, /^开始加速，消耗离线时间$/);
  await waitText(wood, /^[\d.]+万? \+[\d.]+万?\/d$/);  // the new worker cuts wood
  const d1 = await textOf(date), w1 = await textOf(wood);
  assert.match(d1, /^\d+年\d\d月\d\d日\d\d时$/);
  await page.waitForTimeout(3500);
  const d2 = await textOf(date), w2 = await textOf(wood);
  assert.notEqual(d2, d1);
  assert.notEqual(w2, w1);
  // Back to normal speed for the rest.
  await page.click(sel(`${main}/TopPanel/SpeedButton`));
  await waitText(`${main}/TopPanel/SpeedButton/SpeedText`, /^X1$/);
  savedText = readFileSync(join(game.data, '第一章重制', 'Save1Ex.txt'), 'utf8');
});

test('settings: switch an option, save by hand, buy an upgrade, then leave the game', async () => {
  const set = `${main}/SetPanel/Panel`;
  const file = join(game.data, '第一章重制', 'Save1Ex.txt');
  await page.click(tab(4));
  await page.waitForSelector(sel(`${set}/Options/T00`));
  assert.equal(await textOf(`${set}/AutoPanel/T1/Label`), '水井');
  await page.click(sel(`${set}/Options/T00`));
  await page.waitForFunction((s) => document.querySelector(s).classList.contains('on'), sel(`${set}/Options/T00`));
  // A tap on a switch's caption switches it.
  const caption = async () => {
    const b = await page.locator(sel(`${set}/Options/T2Text`) + ' > .label').boundingBox();
    await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
  };
  await caption();
  await page.waitForFunction((s) => document.querySelector(s).classList.contains('on'), sel(`${set}/Options/T2`));
  await caption();
  await page.waitForFunction((s) => !document.querySelector(s).classList.contains('on'), sel(`${set}/Options/T2`));
  const before = readFileSync(file, 'utf8');
  await page.click(sel(`${set}/Buttons/SaveButton`));
  await waitText(`${main}/MessageBOX/Text`, /^当前进度已保存$/);
  assert.notEqual(readFileSync(file, 'utf8'), before, 'the save button wrote the file');
  await page.screenshot({ path: join(outDir, 'remake-settings-saved.png') });

  await page.click(tab(2));
  await page.click(sel(`${main}/AchievePanel/SwitchButton`));
  const row = `${main}/AchievePanel/Panel1/Viewport/Content/Text0`;
  await waitText(row, /^加速倍数加成 Lv0：升级消耗5点/);
  await page.click(sel(`${row}/Button`));
  await waitText(row, /^加速倍数加成 Lv1：升级消耗10点\n当前值：20/);
  await page.screenshot({ path: join(outDir, 'remake-upgrade-bought.png') });

  await page.click(tab(4));
  await page.click(sel(`${set}/Buttons/ExitButton`));
  await page.waitForSelector('#ended:not(.hidden)');
  assert.equal(await page.locator('#ended .title').innerText(), '游戏已结束');
  const { code } = await game.exited;
  assert.equal(code, 0);
  const saved = JSON.parse(readFileSync(file, 'utf8').replace(/^\uFEFF/, ''));
  assert.equal(saved.UpgradeItems[0].Level, 1, 'the exit saved the bought level');
  await page.screenshot({ path: join(outDir, 'remake-ended.png') });
});

// Every label on screen: its rendered font at least 14 CSS pixels, its text inside its own box,
// no two texts on top of each other. Labels inside a scrolled list are checked for size only.
async function checkLabels(where) {
  const problems = await page.evaluate(() => {
    const phone = document.getElementById('phone');
    const scale = phone.getBoundingClientRect().width / phone.offsetWidth;
    const out = [], texts = [];
    for (const label of document.querySelectorAll('#screen .label')) {
      if (!label.innerText.trim()) continue;
      const node = label.parentElement;
      const path = node.dataset.path;
      for (const span of label.querySelectorAll('span')) {
        const px = parseFloat(getComputedStyle(span).fontSize) * scale;
        if (span.textContent.trim() && px < 13.99) out.push(`${path}: font ${px.toFixed(1)}px`);
      }
      if (node.closest('.scrolls')) continue;
      // The glyph runs of its text nodes, each cut to its line's height (the font's content box
      // is taller than the line the layout gives it).
      const rects = [];
      const walk = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
      for (let n = walk.nextNode(); n; n = walk.nextNode()) {
        const range = document.createRange();
        range.selectNodeContents(n);
        const line = parseFloat(getComputedStyle(n.parentElement).fontSize) * scale * 1.15;
        for (const r of range.getClientRects()) {
          const mid = (r.top + r.bottom) / 2;
          rects.push({ left: r.left, right: r.right, top: mid - line / 2, bottom: mid + line / 2 });
        }
      }
      const b = node.getBoundingClientRect();
      if (rects.some((t) => t.left < b.left - 1 || t.right > b.right + 1 || t.top < b.top - 1 || t.bottom > b.bottom + 1))
        out.push(`${path}: text outside its box`);
      texts.push({ path, rects });
    }
    const hit = (a, b) => a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;
    for (let i = 0; i < texts.length; i++)
      for (let j = i + 1; j < texts.length; j++)
        if (texts[i].rects.some((a) => texts[j].rects.some((b) => hit(a, b))))
          out.push(`${texts[i].path} overlaps ${texts[j].path}`);
    return out;
  });
  problems.push(...await coveredNumbers(page), ...await smallTouchTargets(page));
  assert.deepEqual(problems, [], where);
}

test('a worked village: every tab at phone and desktop size, legible and unclipped', async () => {
  // The same village with its citizens' house and a device, under a check text the run accepts.
  const save = JSON.parse(savedText.replace(/^\uFEFF/, ''));
  Object.assign(save.Builds[18], { Level: 1, Amount: 3, Max: 5, Worker: 2 });
  Object.assign(save.Builds[16], { Level: 2, Amount: 12345, Max: 20000, Worker: 4 });
  Object.assign(save.Machines[0], { Level: 2, Worker: 1, WorkerMax: 2 });
  Object.assign(save.Machines[3], { Level: 1, Worker: 0, WorkerMax: 1 });
  save.crc = 'E2ECHECK';
  const data = mkdtempSync(join(tmpdir(), 'tindrel-e2e-worked-'));
  mkdirSync(join(data, '第一章重制'));
  writeFileSync(join(data, '第一章重制', 'Save1Ex.txt'), JSON.stringify(save, null, 2));
  const worked = await startGame('Tindrel1EX', ['--data', data, '--set', 'remake.accepted_checksum=E2ECHECK']);
  const own = page;
  try {
    for (const [w, h, size] of [[390, 844, 'phone'], [1280, 800, 'desktop']]) {
      page = await browser.context.newPage();
      await page.setViewportSize({ width: w, height: h });
      await page.goto(worked.url);
      await waitText(`${build}/Panel0/Text0`, /^草屋：/);
      await page.waitForFunction((s) => !document.querySelector(s), sel(`${main}/MessageBOX`), { timeout: 8000 });
      for (let k = 0; k < 5; k++) {
        await page.click(tab(k));
        await page.waitForFunction((s) => document.querySelector(s).classList.contains('on'), tab(k));
        if (k === 1) await waitText(`${main}/MachinePanel/DownPanel/Panel0/Text`, /^填海造陆装置：获得领土/);
        await page.waitForTimeout(300);
        await page.screenshot({ path: join(outDir, `remake-tab${k}-${size}.png`) });
        await checkLabels(`tab ${k} at ${size} size`);
        if (k === 2) {  // the upgrade list, then back to the achievements
          await page.click(sel(`${main}/AchievePanel/SwitchButton`));
          await waitText(`${main}/AchievePanel/Panel1/Viewport/Content/Text0`, /^加速倍数加成 Lv/);
          await page.screenshot({ path: join(outDir, `remake-tab2-upgrades-${size}.png`) });
          await checkLabels(`upgrades at ${size} size`);
          await page.click(sel(`${main}/AchievePanel/SwitchButton`));
          await page.waitForSelector(sel(`${main}/AchievePanel/Panel0`));
        }
        if (k === 3) {  // the longest topic
          await page.click(sel(`${main}/ReadmePanel/PanelButton/BuildButtons[4]`));
          await waitText(`${main}/ReadmePanel/PanelDetail/ReadmeText`, /^生产效率公式：/);
          await page.screenshot({ path: join(outDir, `remake-tab3-topic-${size}.png`) });
          await checkLabels(`help topic at ${size} size`);
          await page.click(sel(`${main}/ReadmePanel/PanelDetail/ButtonClose`));
          await page.waitForFunction((s) => !document.querySelector(s), sel(`${main}/ReadmePanel/PanelDetail`));
        }
      }
      await page.click(tab(0));
      await page.click(sel(`${main}/BuildPanel/LeftPanel/LeftToggle3`));
      await waitText(`${build}/Panel0/Text0`, /^住宅：3\/5人/);
      await page.screenshot({ path: join(outDir, `remake-tier4-${size}.png`) });
      await checkLabels(`tier 4 at ${size} size`);
      await page.click(sel(`${main}/BuildPanel/LeftPanel/LeftToggle0`));
      await waitText(`${build}/Panel0/Text0`, /^草屋：/);
      await page.close();
    }
    assertNoErrors(worked);
  } finally {
    page = own;
    await worked.stop();
    rmSync(data, { recursive: true, force: true });
  }
});
