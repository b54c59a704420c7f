// The first screen in a browser whose machine has no Chinese font: the page's own font (served by
// the program) draws the glyphs, where the browser alone draws boxes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startGame, startBrowser, outDir, PHONE } from './harness.mjs';

const title = '[data-path="StoreSignIn/Shade/Dialog/Title"]';
let game, browser, page, fonts;

before(async () => {
  // A font configuration that knows DejaVu only (no CJK font at all).
  fonts = mkdtempSync(join(tmpdir(), 'tindrel-fonts-'));
  writeFileSync(join(fonts, 'fonts.conf'), `<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${join(fonts, 'cache')}</cachedir>
</fontconfig>
`);
  game = await startGame('SceneStart');
  browser = await startBrowser({ env: { FONTCONFIG_FILE: join(fonts, 'fonts.conf') } });
  page = await browser.context.newPage();
  await page.setViewportSize(PHONE);
  await page.goto(game.url);
  await page.waitForSelector(title);
  await page.evaluate(() => document.fonts.ready);
});

after(async () => {
  if (browser) await browser.close();
  if (game) await game.stop();
  rmSync(fonts, { recursive: true, force: true });
});

// A picture of the element with `text` in it: private-use characters, which no font has, show as
// the boxes a missing font gives.
async function drawn(selector, text) {
  await page.evaluate(([s, t]) => { document.querySelector(s).textContent = t; }, [selector, text]);
  return page.locator(selector).screenshot();
}

test('without a Chinese font on the machine, the first screen still draws Chinese glyphs', async () => {
  // The machine really has none: a label in its fonts alone draws boxes.
  await page.evaluate(() => {
    const probe = document.createElement('div');
    probe.id = 'probe';
    probe.style.cssText = 'position:fixed;left:0;top:0;font:40px "DejaVu Sans";background:#fff;color:#000;z-index:9';
    document.body.appendChild(probe);
  });
  assert.ok((await drawn('#probe', '账号登录')).equals(await drawn('#probe', '\uE000\uE001\uE002\uE003')),
    'the browser alone has no Chinese glyphs');
  await page.evaluate(() => document.getElementById('probe').remove());

  const label = title + ' > .label';
  const text = await page.locator(label).innerText();
  assert.equal(text, '账号登录');
  await page.screenshot({ path: join(outDir, 'first-screen-without-cjk-font-phone.png') });
  const glyphs = await drawn(label, text);
  const boxes = await drawn(label, '\uE000\uE001\uE002\uE003');
  assert.ok(!glyphs.equals(boxes), 'the title is drawn in glyphs, not boxes');
  assert.ok(await page.evaluate(() => [...document.fonts].some((f) => f.family.includes('Tindrel CJK') && f.status === 'loaded')),
    'the page\'s own font was loaded');
});
