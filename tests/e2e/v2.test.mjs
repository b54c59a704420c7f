// The V2 prototype as a player reaches it: sign in once, read the account id where the README
// says, set v2.account_id to it in the settings file, start again, and the title's V2 button
// opens V2. Browse a region, a plot and its warehouses, on a phone and on a desktop.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, existsSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, assertNoErrors, PHONE, DESKTOP } from './harness.mjs';

const main = 'Canvas/MainPanel';
const regions = `${main}/V2AreaPanel/AreaPanel`;
const details = `${main}/V2AreaPanel/DetailPanel`;
const menus = `${main}/V2MainMenu/Menus`;
const top = `${main}/V2TopPanel`;
const dialog = 'StoreSignIn/Shade/Dialog';
const sel = (path) => `[data-path="${path}"]`;
const session = new Session();
let data, game, page, accountId;

const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const waitText = (path, text) => page.waitForFunction(
  ([p, t]) => document.querySelector(`[data-path="${p}"] > .label`)?.innerText === t, [path, text]);
async function waitLog(game, text) {
  for (let i = 0; i < 100 && !game.log().includes(text); ++i) await new Promise((r) => setTimeout(r, 100));
  assert.ok(game.log().includes(text), `the log shows ${text}`);
}
// Labels of the buttons in a container, in order.
async function labels(container) {
  return page.evaluate((c) => Array.from(document.querySelectorAll(`[data-path^="${c}/"]`))
    .filter((e) => e.dataset.path.split('/').length === c.split('/').length + 2 && e.dataset.path.endsWith('/Text'))
    .map((e) => e.querySelector(':scope > .label').innerText), container);
}

// Every label on screen: at least 14 CSS pixels, its text inside its box and inside the phone,
// and no two labels (nor two buttons) overlapping where they can be seen.
async function checkLegible(what) {
  const problems = await page.evaluate(() => {
    const phone = document.getElementById('phone');
    const scale = phone.getBoundingClientRect().width / phone.offsetWidth;
    const phoneRect = phone.getBoundingClientRect();
    const visible = (el) => {
      let r = el.getBoundingClientRect();
      let box = { l: r.left, t: r.top, r: r.right, b: r.bottom };
      for (let a = el.parentElement; a && a !== phone; a = a.parentElement) {
        const o = getComputedStyle(a).overflow;
        if (o === 'visible') continue;
        const q = a.getBoundingClientRect();
        box = { l: Math.max(box.l, q.left), t: Math.max(box.t, q.top), r: Math.min(box.r, q.right), b: Math.min(box.b, q.bottom) };
      }
      return box;
    };
    const inScroll = (el) => !!el.closest('.scrolls');
    const out = [];
    const seen = [];
    for (const label of document.querySelectorAll('.node > .label')) {
      const node = label.parentElement;
      const text = label.innerText.trim();
      if (!text) continue;
      const path = node.dataset.path;
      const px = parseFloat(getComputedStyle(label).fontSize) * scale;
      if (px < 14) out.push(`${path}: ${px.toFixed(1)} px`);
      const lines = label.querySelector('.lines').getBoundingClientRect();
      const box = node.getBoundingClientRect();
      if (!inScroll(node) && (lines.height > box.height + 1 || lines.width > box.width + 1))
        out.push(`${path}: text ${lines.width.toFixed(0)}x${lines.height.toFixed(0)} in ${box.width.toFixed(0)}x${box.height.toFixed(0)}`);
      if (box.left < phoneRect.left - 1 || box.right > phoneRect.right + 1 || box.top < phoneRect.top - 1 ||
          box.bottom > phoneRect.bottom + 1) out.push(`${path}: outside the screen`);
      seen.push({ path, node, box: visible(node) });
    }
    for (const b of document.querySelectorAll('.node.k-button')) seen.push({ path: b.dataset.path, node: b, box: visible(b) });
    for (let i = 0; i < seen.length; i++) {
      for (let j = i + 1; j < seen.length; j++) {
        const a = seen[i], c = seen[j];
        if (a.node.contains(c.node) || c.node.contains(a.node)) continue;
        const w = Math.min(a.box.r, c.box.r) - Math.max(a.box.l, c.box.l);
        const h = Math.min(a.box.b, c.box.b) - Math.max(a.box.t, c.box.t);
        if (w > 1 && h > 1) out.push(`${a.path} overlaps ${c.path}`);
      }
    }
    return out;
  });
  assert.deepEqual(problems, [], what);
}

before(() => { data = session.data; });

after(() => session.close());

test('a player signs in once and reads their account id from the data folder', async () => {
  ({ game, page } = await session.play('SceneStart', { args: ['--data', data], viewport: null }));
  const input = page.locator(sel(dialog + '/Nickname') + ' input');
  await input.waitFor();
  await input.fill('村长');
  await page.click(sel(dialog + '/Confirm'));
  await page.waitForSelector(sel('Canvas/MainPanel/BtnEnter'));
  accountId = JSON.parse(readFileSync(join(data, 'store', 'session.json'), 'utf8')).objectId;
  assert.match(accountId, /^[0-9a-f]{24}$/);
  // The terminal shows it too.
  assert.ok(game.log().includes(`"objectId":"${accountId}"`));
  await session.end();
});

test('with v2.account_id set to that id, the title\'s V2 button opens V2', async () => {
  const file = join(data, 'settings.json');
  const settings = JSON.parse(readFileSync(file, 'utf8'));
  settings.v2.account_id = accountId;
  writeFileSync(file, JSON.stringify(settings, null, 2));

  ({ game, page } = await session.play('SceneStart', { args: ['--data', data] }));
  await waitText('Canvas/Text', '用户：村长已登录');
  await waitLog(game, '实名制通过');
  await page.click(sel('Canvas/MainPanel/BtnEnter'));
  await page.waitForSelector(sel('Canvas/Panel/ButtonV2'));
  await page.click(sel('Canvas/Panel/ButtonV2'));
  await page.waitForSelector(sel(`${regions}/村庄`));
  assert.equal(await textOf(`${top}/DownText`), '[地图]');
  assert.match(await textOf(`${top}/TopText`), /^2023年01月01日\d\d时$/);
  assert.deepEqual(await labels(regions), ['村庄0', '郊外0']);
  assert.deepEqual(await labels(menus), ['地图', '设置']);
  await checkLegible('the map on a phone');
  await page.screenshot({ path: join(outDir, 'v2-regions-phone.png') });
  assertNoErrors(game);
  // The world lives in memory only.
  assert.ok(!existsSync(join(data, 'Tindrel2', 'Save2.txt')));
});

test('a region shows its plots, and a plot its warehouses', async () => {
  await page.click(sel(`${regions}/村庄`));
  await waitText(`${regions}/AreaButtons[2]/Text`, '生产区[10]\n0/100');
  assert.deepEqual(await labels(regions), ['仓库区[10]\n20/100', '功能区[10]\n0/100', '生产区[10]\n0/100']);
  assert.equal(await textOf(`${top}/DownText`), '[地图]-[村庄]');
  await page.click(sel(`${regions}/AreaButtons[0]`));
  await waitText(`${details}/DetailButtons[3]/Text`, '1*石材\n10/1000');
  assert.deepEqual(await labels(details), ['1*清水\n10/1000', '1*食物\n10/1000', '1*木材\n10/1000', '1*石材\n10/1000']);
  assert.equal(await textOf(`${top}/DownText`), '[地图]-[村庄]-[仓库区]');
  await checkLegible('a plot on a phone');
  await page.screenshot({ path: join(outDir, 'v2-warehouses-phone.png') });
});

test('the clock gains a game hour a second and logs it', async () => {
  await page.waitForFunction((p) => /\n\d+$/.test(document.querySelector(`[data-path="${p}"] > .label`)?.innerText ?? ''),
    `${top}/MessageView/Viewport/Content/MessageText`, { timeout: 5000 });
  assert.doesNotMatch(await textOf(`${top}/TopText`), /00时$/);
});

test('on a desktop the same screens stay legible', async () => {
  await page.setViewportSize(DESKTOP);
  await page.waitForTimeout(200);
  await checkLegible('a plot on a desktop');
  await page.screenshot({ path: join(outDir, 'v2-warehouses-desktop.png') });
  await page.click(sel(`${regions}/AreaButtons[1]`));
  await waitText(`${details}/DetailButtons[2]/Text`, '采石场:10');
  assert.deepEqual(await labels(details), ['农场:10', '伐木场:10', '采石场:10']);
  await checkLegible('buildings on a desktop');
  await page.screenshot({ path: join(outDir, 'v2-buildings-desktop.png') });
});

test('settings hides the map and the map button brings the regions back', async () => {
  await page.click(sel(`${menus}/设置`));
  await page.waitForSelector(sel(`${main}/V2AreaPanel`), { state: 'detached' });
  assert.equal(await textOf(`${top}/DownText`), '[设置]');
  await page.click(sel(`${menus}/地图`));
  await page.waitForSelector(sel(`${regions}/郊外`));
  await page.click(sel(`${regions}/郊外`));
  await waitText(`${regions}/AreaButtons[1]/Text`, '草地[100]\n0/10000');
  await page.click(sel(`${regions}/AreaButtons[0]`));
  await waitText(`${top}/DownText`, '[地图]-[郊外]-[河流]');
  await page.setViewportSize(PHONE);
  await page.waitForTimeout(200);
  await checkLegible('the outskirts on a phone');
  await page.screenshot({ path: join(outDir, 'v2-outskirts-phone.png') });
});
