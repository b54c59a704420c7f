// A newcomer's evening over several runs of the program on one data folder, as they play it: the
// first start signs them in; the classic village is staffed, left for the title and found again;
// the remake is staffed from a second tab, reloaded, and its exit ends the program. The next runs
// remember the account and find both villages as they were left, also after a stop from the
// terminal; chapter two finds the land bought before such a stop.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, PHONE, waitLabel } from './harness.mjs';

const session = new Session();
let data, game, page;
const sel = (path) => `[data-path="${path}"]`;
const classic = 'Canvas1/PMain';
const lumberCamp = `${classic}/Down/Page100/Toggle3`;
const remake = 'Canvas/MainPanel';
const row3 = `${remake}/BuildPanel/DownPanel/Panel3`;
const ch2 = 'Canvas/MainPanel';
const shot = (name) => page.screenshot({ path: join(outDir, `walk-${name}.png`) });
const enabled = (path) => page.waitForFunction((p) => window.tindrel.node(p)?.ia === true, path, { timeout: 15000 });

// A run of the program on the evening's data folder, from its first scene.
async function run(scene = 'SceneStart') {
  ({ game, page } = await session.play(scene, { args: ['--data', data] }));
}

// From the first scene of a run, the remembered account goes straight on to the title.
async function toTitle(nickname) {
  await waitLabel(page, 'Canvas/Text', new RegExp(`^用户：${nickname}已登录$`), 'the remembered player');
  assert.equal(await page.locator(sel('StoreSignIn')).count(), 0, 'no sign-in dialog for a remembered account');
  await enabled('Canvas/MainPanel/BtnEnter');
  await page.click(sel('Canvas/MainPanel/BtnEnter'));
  await page.waitForSelector(sel('Canvas/Panel/Button1'));
}

// From the title into the classic village, where the lumber camp counts `from` people, and one
// press of the action bar's button `button` on it (2 adds a drifter, 3 calls one back) makes `to`.
async function staffClassicLumberCamp(from, button, to) {
  const count = (n) => new RegExp(`^\\(${n}\\)伐木场 Lv1\n`);
  await page.click(sel('Canvas/Panel/Button1'));
  await waitLabel(page, `${lumberCamp}/Label`, count(from), `the classic lumber camp with ${from}`);
  await page.click(sel(lumberCamp));
  await page.click(sel(`${classic}/Bottom/BottomButton${button}`));
  await waitLabel(page, `${lumberCamp}/Label`, count(to), `the classic lumber camp with ${to}`);
}

before(() => { data = session.data; });
after(() => session.close());

test('a first start signs in; the classic village keeps its lumberjack over a visit to the title', async () => {
  await run();
  const nickname = sel('StoreSignIn/Shade/Dialog/Nickname') + ' input';
  await page.waitForSelector(nickname);
  await page.locator(nickname).fill('阿禾');
  await page.locator(nickname).press('Enter');
  await toTitle('阿禾');
  await staffClassicLumberCamp(0, 2, 1);
  await shot('classic-staffed');
  await page.click(sel(`${classic}/Middle/Toggle4`));
  await page.click(sel(`${classic}/Down/Page500/Button2`));
  await page.waitForSelector(sel('Canvas/Panel/Button1EX'));
  await page.click(sel('Canvas/Panel/Button1'));
  await waitLabel(page, `${lumberCamp}/Label`, /^\(1\)伐木场 Lv1\n/, 'the lumberjack after the visit to the title');
  await waitLabel(page, `${classic}/Up/Text2/Viewport/Content/MsgText`, /欢迎归来/, 'the greeting of a returning player');
});

test('the remake is staffed from a second tab, keeps it over a reload, and its exit ends the run', async () => {
  await page.click(sel(`${classic}/Middle/Toggle4`));
  await page.click(sel(`${classic}/Down/Page500/Button2`));
  await page.click(sel('Canvas/Panel/Button1EX'));
  await waitLabel(page, `${row3}/Text3`, /^伐木场 Lv1：0人/, 'a new remake village has nobody in the lumber camp');
  const second = await (await session.browser()).context.newPage();
  try {
    await second.setViewportSize(PHONE);
    await second.goto(game.url);
    await waitLabel(second, `${row3}/Text3`, /^伐木场 Lv1：0人/, 'the second tab shows the same village');
    await second.click(sel(`${row3}/Button+`));
    await waitLabel(page, `${row3}/Text3`, /^伐木场 Lv1：1人/, 'the first tab sees the second tab\'s worker');
  } finally {
    await second.close();
  }
  await page.reload();
  await waitLabel(page, `${row3}/Text3`, /^伐木场 Lv1：1人/, 'the worker after a reload');
  await shot('remake-staffed');
  await page.click(sel(`${remake}/MiddlePanel/Tabs/MiddleToggle4`));
  await page.click(sel(`${remake}/SetPanel/Panel/Buttons/ExitButton`));
  await page.waitForSelector('#ended:not(.hidden)', { timeout: 15000 });
  assert.equal((await game.exited).code, 0);
  const save = JSON.parse(readFileSync(join(data, '第一章重制', 'Save1Ex.txt'), 'utf8'));
  assert.equal(save.Builds[3].Worker, 1);
  await session.end();
});

test('the next run remembers the player and finds the remake as it was left', async () => {
  await run();
  await toTitle('阿禾');
  await page.click(sel('Canvas/Panel/Button1EX'));
  await waitLabel(page, `${row3}/Text3`, /^伐木场 Lv1：1人/, 'the remake\'s worker in a new run');
  await shot('remake-next-run');
  await session.end();
});

test('the classic village keeps what was done before a stop from the terminal', async () => {
  await run();
  await toTitle('阿禾');
  await staffClassicLumberCamp(1, 3, 0);
  await session.end();  // the terminal's stop: the program quits as the game would
  await run();
  await toTitle('阿禾');
  await page.click(sel('Canvas/Panel/Button1'));
  await waitLabel(page, `${lumberCamp}/Label`, /^\(0\)伐木场 Lv1\n/, 'the lumber camp after the stop');
  await shot('classic-next-run');
  await session.end();
});

test('chapter two finds the land bought before a stop from the terminal', async () => {
  const build = `${ch2}/BuildPanel/Viewport/Content`;
  await run('Tindrel2');
  await page.click(sel(`${ch2}/BottomPanel2/B0Panel/B0Button[1]`));
  await waitLabel(page, `${build}/Build3/BuildSlider/Text`, /^水井 10 /, 'a new village\'s well');
  await page.click(sel(`${build}/Build3`));
  await page.click(sel(`${ch2}/BuildBox/BuildArea/Button1`));
  await page.click(sel(`${ch2}/BuildBox/Button3`));
  await waitLabel(page, `${ch2}/MsgScrollView/Viewport/Content/MsgText`, /水井面积已扩建20/, 'the land bought');
  await waitLabel(page, `${build}/Build3/BuildSlider/Text`, /^水井 30 /, 'the well on its new land');
  await session.end();
  await run('Tindrel2');
  await waitLabel(page, `${ch2}/MsgScrollView/Viewport/Content/MsgText`, /欢迎回到Tindrel/, 'the greeting of a returning player');
  await page.click(sel(`${ch2}/BottomPanel2/B0Panel/B0Button[1]`));
  await waitLabel(page, `${build}/Build3/BuildSlider/Text`, /^水井 30 /, 'the well in a new run');
  await shot('chapter2-next-run');
  await session.end();
});
