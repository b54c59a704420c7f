// The page's stream of changes when pages come and go: quick reloads, and a stream the server
// refused because too many pages were open.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { Session } from './harness.mjs';

const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;

before(async () => {
  ({ game, page } = await session.play('UiDemo', { viewport: null, ready: sel('Canvas/Status') }));
});

after(() => session.close());

// An event stream held open by someone else; resolves once the server answered it.
function holdStream() {
  return new Promise((resolve, reject) => {
    const req = http.get(`${game.origin}/api/events?token=${game.token}`, (res) => resolve({ status: res.statusCode, close: () => req.destroy() }));
    req.on('error', reject);
  });
}

test('quick reloads leave the page connected', async () => {
  for (let i = 0; i < 12; ++i) {
    await page.reload({ waitUntil: 'commit' });
    await page.waitForTimeout(100);
  }
  await page.reload();
  await page.waitForSelector(sel('Canvas/Status'));
  await page.click(sel('Canvas/TapButton'));
  await page.waitForFunction(() => document.querySelector('[data-path="Canvas/Status"]').innerText === '已点击 1 次');
  assert.ok(await page.locator('#banner').evaluate((e) => e.classList.contains('hidden')), 'no banner');
});

test('a refused stream is tried again until there is room', async () => {
  const held = [];
  try {
    // The page leaves; others take every slot (a slot frees within half a second of its page).
    await page.goto('about:blank');
    for (let tries = 0; tries < 100; ++tries) {
      const s = await holdStream();
      if (s.status === 200) { held.push(s); continue; }
      s.close();
      if (held.length >= 6) break;
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.equal(held.length, 6, 'every slot held');
    await page.goto(game.url);
    await page.waitForFunction(() => document.getElementById('banner').textContent === '连接中断，正在重连…' &&
      !document.getElementById('banner').classList.contains('hidden'));
    await page.waitForTimeout(1500);  // it keeps trying, and keeps saying so
    assert.equal(await page.locator(sel('Canvas/Status')).count(), 0);
    assert.ok(!(await page.locator('#banner').evaluate((e) => e.classList.contains('hidden'))));
  } finally {
    for (const s of held) s.close();
  }
  await page.waitForSelector(sel('Canvas/Status'), { timeout: 8000 });
  await page.waitForSelector('#banner.hidden', { state: 'attached' });
});
