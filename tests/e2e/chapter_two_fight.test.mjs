// Chapter two's camp and fight on a worked village: a hero row opens the fight, the village tabs
// still reach the building list above it, the fight's close button gives the village back, and a
// building is then expanded from the 建筑 tab. On a phone and on a desktop, every label legible.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { Session, outDir, assertNoErrors, rememberAccount, PHONE, DESKTOP } from './harness.mjs';
import { checkLabels, playWorked, resize } from './chapter_two_page.mjs';
import { legibilityProblems } from './legibility.mjs';

const main = 'Canvas/MainPanel';
const sel = (path) => `[data-path="${main}/${path}"]`;
const session = new Session();
let game, page;
const textOf = (path) => page.locator(sel(path) + ' > .label').innerText();
const tap = async (path) => { await page.locator(sel(path)).click(); };
const shown = async (path, on = true) => page.waitForSelector(sel(path), { state: on ? 'visible' : 'detached' });
const waitLog = (pattern) => page.waitForFunction(
  ([s, p]) => new RegExp(p).test(document.querySelector(s)?.innerText ?? ''),
  [sel('MsgScrollView/Viewport/Content/MsgText') + ' > .label', pattern.source]);

// Screenshots of a step on both screens; every shown label legible, and those of an unscrolled
// panel on top (`panel`) also by the stricter reading rules.
async function both(name, panel) {
  for (const [size, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
    await resize(page, viewport);
    await checkLabels(page, `${name} on a ${size}`);
    if (panel) assert.deepEqual(await legibilityProblems(page, { within: `${main}/${panel}` }), [], `${name} on a ${size}`);
    await page.screenshot({ path: join(outDir, `chapter2-${name}-${size}.png`) });
  }
  await resize(page, PHONE);
}

// Entry `index` of the saved array `name` set to `value`.
function setEntry(text, name, index, value) {
  return text.replace(new RegExp(`("${name}": \\[)([^\\]]*)\\]`), (all, head, body) => {
    const parts = body.split(',');
    parts[index] = parts[index].replace(/-?\d+(\.\d+)?/, String(value));
    return head + parts.join(',') + ']';
  });
}

// The saved village as a player would have worked it: ten villagers of level 5 (a total ability
// past the camp's 500), wood for building, a large store.
function worked(text) {
  text = setEntry(text, 'VillagerSum', 0, 40);
  text = setEntry(text, 'VillagerSum', 5, 10);
  text = setEntry(text, 'VillagerIdle', 5, 10);
  text = text.replace(/("Name": "木材",\n\s*"Amount": )[^\n]+/, '$15000.0');
  return text.replace(/("Name": "仓库",\n\s*"Level": 1,\n\s*"Area": )\d+/, '$11000');
}

before(async () => {
  rememberAccount(session.data, '村长');  // chapter two opens under the remembered account
  ({ game, page } = await playWorked(session, worked));
});

after(() => session.close());

test('the worked village reaches the camp', async () => {
  assert.doesNotMatch(await textOf('MsgScrollView/Viewport/Content/MsgText'), /存档读取失败/);
  await tap('BottomPanel/Toggle1');
  await tap('BottomPanel2/B1Panel/B1Button[0]');
  await shown('HeroPanel/Viewport/Content/Hero1/HeroData');
  await both('camp');
});

test('a hero row opens the fight, and the village tabs still reach the buildings', async () => {
  await tap('HeroPanel/Viewport/Content/Hero1/HeroData');
  await waitLog(/点击了英雄按钮1/);
  await shown('FightPanel/Close');
  assert.equal(await textOf('FightPanel/Enemy/HP/Text'), '50/50');
  await both('fight', 'FightPanel');
  // With the fight still open, the building tab shows its list on top and a row takes the tap.
  await tap('BottomPanel/Toggle0');
  await tap('BottomPanel2/B0Panel/B0Button[1]');
  await tap('BuildPanel/Viewport/Content/Build3');
  await shown('BuildBox/BuildArea/Text');
  await both('buildings-over-fight', 'BuildBox');
  await tap('BuildBox/Button4');
  await shown('BuildBox', false);
});

test('the close button ends the fight', async () => {
  await tap('BottomPanel/Toggle1');
  await shown('FightPanel/Close');
  await tap('FightPanel/Close');
  await shown('FightPanel', false);
  await both('fight-closed');
});

test('a building is expanded from the 建筑 tab after the fight', async () => {
  await tap('BottomPanel/Toggle0');
  await tap('BottomPanel2/B0Panel/B0Button[1]');
  await shown('BuildPanel/Viewport/Content/Build3');
  assert.match(await textOf('BuildPanel/Viewport/Content/Build3/BuildSlider/Text'), /水井 10/);
  await tap('BuildPanel/Viewport/Content/Build3');
  await shown('BuildBox/BuildArea/Text');
  await tap('BuildBox/Button3');
  await waitLog(/水井面积已扩建10/);
  await shown('BuildBox', false);
  await page.waitForFunction((s) => /水井 20/.test(document.querySelector(s)?.innerText ?? ''),
    sel('BuildPanel/Viewport/Content/Build3/BuildSlider/Text') + ' > .label');
  await both('expanded-after-fight');
  assertNoErrors(game);
});
