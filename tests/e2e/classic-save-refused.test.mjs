// A classic village whose save cannot be written (a folder where the file goes): the settings
// page's return to the title says so in the log and stays, legibly on a phone and a desktop;
// once the folder is gone the next press saves and leaves.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, rmSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { Session, outDir, PHONE, DESKTOP, waitLabel } from './harness.mjs';
import { legibilityProblems } from './legibility.mjs';

const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;
const main = 'Canvas1/PMain';
const down = `${main}/Down`;
const log = `${main}/Up/Text2/Viewport/Content/MsgText`;

before(async () => {
  ({ game, page } = await session.play('SceneTitle', { ready: sel('Canvas/Panel/Button1') }));
});

after(async () => {
  await session.end(/存档写入失败/);
  await session.close();
});

test('a refused save before leaving is told and the next press saves once it can', async () => {
  const file = join(game.data, '第一章', 'Save1.txt');
  mkdirSync(file, { recursive: true });
  await page.click(sel('Canvas/Panel/Button1'));
  await page.click(sel(`${main}/Middle/Toggle4`));
  await page.waitForSelector(sel(`${down}/Page500/Button2`));
  await page.click(sel(`${down}/Page500/Button2`));
  await waitLabel(page, log, /存档写入失败，未能保存！再按一次不保存离开/, 'the refusal in the log');
  assert.ok(await page.locator(sel(`${down}/Page500/Button2`)).count(), 'still on the settings page');
  for (const [name, size] of [['phone', PHONE], ['desktop', DESKTOP]]) {
    await page.setViewportSize(size);
    await page.waitForTimeout(300);
    assert.deepEqual(await legibilityProblems(page), [], `${name}, the refusal shown`);
    await page.screenshot({ path: join(outDir, `classic-save-refused-${name}.png`) });
  }
  await page.setViewportSize(PHONE);

  rmSync(file, { recursive: true });
  await page.click(sel(`${down}/Page500/Button2`));
  await page.waitForSelector(sel('Canvas/Panel/Button1'));
  assert.ok(existsSync(file) && statSync(file).isFile(), 'the village was saved');
});
