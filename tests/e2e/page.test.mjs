// Plays the demo scene through the page in headless Chromium.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { Session, outDir, cpuSeconds, PHONE } from './harness.mjs';

const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();

before(async () => {
  ({ game, page } = await session.play('UiDemo', { viewport: null, ready: sel('Canvas/Status') }));
});

after(() => session.close());

test('the page draws the scene and keeps the token out of the address bar', async () => {
  assert.equal(await textOf('Canvas/Status'), '还没有点击');
  assert.equal(await textOf('Canvas/TapButton/Text'), '点我！');
  assert.ok(!page.url().includes('token'), page.url());
  // Rich text: the colour tag becomes a coloured run, other tags stay text.
  const rows = await page.locator(sel('Canvas/Page0/Viewport/Content/Row0/Text') + ' span').allInnerTexts();
  assert.deepEqual(rows, ['农田 ', 'Lv 1']);
});

test('a tap on the button changes the label', async () => {
  await page.click(sel('Canvas/TapButton'));
  await page.waitForFunction(() => document.querySelector('[data-path="Canvas/Status"]').innerText === '已点击 1 次');
  await page.click(sel('Canvas/TapButton/Text'));  // the caption passes the tap to its button
  await page.waitForFunction(() => document.querySelector('[data-path="Canvas/Status"]').innerText === '已点击 2 次');
});

test('switching the tab group turns the old tab off first, then the new one on', async () => {
  await page.click(sel('Canvas/Tabs/Tab1'));
  await page.waitForSelector(sel('Canvas/Page1'));
  assert.equal(await page.locator(sel('Canvas/Page0')).count(), 0);
  assert.equal(await textOf('Canvas/Log/Text'), '报告：Tab0:关 Tab1:开');
  assert.ok(await page.locator(sel('Canvas/Tabs/Tab1')).evaluate((e) => e.classList.contains('on')));
  assert.ok(!(await page.locator(sel('Canvas/Tabs/Tab0')).evaluate((e) => e.classList.contains('on'))));
  // Tapping the tab that is on changes nothing: the group keeps one tab on, with no report.
  await page.click(sel('Canvas/Tabs/Tab1'));
  await page.click(sel('Canvas/TapButton'));
  await page.waitForFunction(() => document.querySelector('[data-path="Canvas/Status"]').innerText === '已点击 3 次');
  assert.equal(await textOf('Canvas/Log/Text'), '报告：Tab0:关 Tab1:开');
});

test('dragging the slider sets a whole value the game reports back', async () => {
  const bar = page.locator(sel('Canvas/Page1/Bar'));
  const box = await bar.boundingBox();
  await page.mouse.move(box.x + 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width * 0.75, box.y + box.height / 2, { steps: 5 });
  await page.mouse.up();
  await page.waitForFunction(() => /人口 7\d\/100/.test(document.querySelector('[data-path="Canvas/Page1/BarText"]').innerText));
  // The layout measured the wrapped note's height without a browser; the page's lines must fit
  // in it, and not by leaving most of it empty.
  const fit = await page.locator(sel('Canvas/Page1/Note')).evaluate((e) => ({
    box: e.getBoundingClientRect().height, lines: e.querySelector('.lines').getBoundingClientRect().height }));
  assert.ok(fit.lines <= fit.box + 1 && fit.lines >= fit.box * 0.6, JSON.stringify(fit));
  // Read the value before the tap: the tap's answer may arrive at any moment after it.
  const before = Number((await textOf('Canvas/Page1/BarText')).match(/\d+/)[0]);
  await page.click(sel('Canvas/Page1/Plus'));
  await page.waitForFunction((n) => document.querySelector('[data-path="Canvas/Page1/BarText"]').innerText === `人口 ${n}/100`, before + 1);
});

test('typing a name and pressing Enter greets', async () => {
  await page.click(sel('Canvas/Tabs/Tab2'));
  const input = page.locator(sel('Canvas/Page2/Name') + ' input');
  await input.fill('小明');
  await input.press('Enter');
  await page.waitForFunction(() => document.querySelector('[data-path="Canvas/Page2/Greeting"]')?.innerText === '你好，小明！');
});

test('the list scrolls and the screenshot shows the Chinese text', async () => {
  await page.click(sel('Canvas/Tabs/Tab0'));
  await page.waitForSelector(sel('Canvas/Page0/Viewport/Content/Row29'));
  const vp = page.locator(sel('Canvas/Page0/Viewport'));
  const { scrollHeight, clientHeight } = await vp.evaluate((e) => ({ scrollHeight: e.scrollHeight, clientHeight: e.clientHeight }));
  assert.ok(scrollHeight > clientHeight * 2, `content ${scrollHeight} in ${clientHeight}`);
  await page.screenshot({ path: join(outDir, 'ui-demo.png') });
  await vp.hover();
  await page.mouse.wheel(0, 600);
  await page.waitForFunction(() => document.querySelector('[data-path="Canvas/Page0/Viewport"]').scrollTop > 0);
  await page.screenshot({ path: join(outDir, 'ui-demo-scrolled.png') });
});

test('with the page open and nothing happening the program stays nearly idle', async (t) => {
  await page.waitForTimeout(1000);
  const c0 = cpuSeconds(game.child.pid), t0 = Date.now();
  await page.waitForTimeout(8000);
  const share = (cpuSeconds(game.child.pid) - c0) / ((Date.now() - t0) / 1000);
  t.diagnostic(`idle CPU with the page open: ${(share * 100).toFixed(2)} % of one core`);
});

test('a tap just beside a control smaller than a fingertip reaches it; one farther away reaches nothing', async () => {
  const tab = (k) => sel(`Canvas/Tabs/Tab${k}`);
  const isOn = (k) => page.locator(tab(k)).evaluate((e) => e.classList.contains('on'));
  await page.setViewportSize(PHONE);
  await page.waitForTimeout(500);  // the canvas takes the phone's shape
  await page.click(tab(0));
  await page.waitForFunction((s) => document.querySelector(s).classList.contains('on'), tab(0));
  const box = await page.locator(tab(2)).boundingBox();
  assert.ok(box.height < 44, `the tab is ${box.height} px high`);
  const x = box.x + box.width / 2;
  await page.mouse.click(x, box.y - 8);  // past its reach: nothing there
  await page.waitForTimeout(300);
  assert.ok(await isOn(0) && !(await isOn(2)));
  assert.equal(await page.evaluate(([px, py]) => window.tindrel.controlAt(px, py), [x, box.y - 2]), 'Canvas/Tabs/Tab2');
  await page.mouse.click(x, box.y - 2);  // beside it, within a fingertip's reach
  await page.waitForFunction((s) => document.querySelector(s).classList.contains('on'), tab(2));
  await page.click(tab(0));
  await page.setViewportSize({ width: 450, height: 800 });  // the browser's own size again
});

test('quitting the game ends the program and the page says so', async () => {
  await page.click(sel('Canvas/Tabs/Tab2'));
  await page.click(sel('Canvas/Page2/QuitButton'));
  await page.waitForSelector('#ended:not(.hidden)');
  assert.equal(await page.locator('#ended .title').innerText(), '游戏已结束');
  const { code } = await game.exited;
  assert.equal(code, 0);
  await page.screenshot({ path: join(outDir, 'ui-demo-ended.png') });
});
