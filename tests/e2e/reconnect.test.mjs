// The page's stream of changes when pages come and go: quick reloads, a stream the server
// refused because too many pages were open, and the program ending and starting again.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import http from 'node:http';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Session, startGame, outDir } from './harness.mjs';

const session = new Session();
let game, page;
const sel = (path) => `[data-path="${path}"]`;

before(async () => {
  ({ game, page } = await session.play('UiDemo', { viewport: null, ready: sel('Canvas/Status') }));
});

after(() => session.close());

// A GET without the token, as a stranger on this machine would send it.
function getWithoutToken(origin, path) {
  return new Promise((resolve, reject) => {
    http.get(origin + path, (res) => {
      let body = '';
      res.setEncoding('utf8');
      res.on('data', (d) => { body += d; });
      res.on('end', () => resolve({ status: res.statusCode, body }));
    }).on('error', reject);
  });
}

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

test('a page left open gets back into the game when the program starts again on its folder and port', async () => {
  const data = mkdtempSync(join(tmpdir(), 'tindrel-e2e-restart-'));
  const runs = [];
  const run = async (extra = []) => {
    const g = await startGame('UiDemo', ['--data', data, ...extra]);
    runs.push(g);
    return g;
  };
  const status = () => page.locator(sel('Canvas/Status') + ' > .label').innerText();
  const tapped = (n) => page.waitForFunction((t) => document.querySelector('[data-path="Canvas/Status"]')?.innerText === t,
    `已点击 ${n} 次`, { timeout: 10000 });
  try {
    const first = await run();
    const port = String(first.port);
    await page.goto(first.url);
    await page.waitForSelector(sel('Canvas/Status'));
    await page.click(sel('Canvas/TapButton'));
    await tapped(1);

    // A crash: the page says it is reconnecting, then finds the next run by itself.
    first.child.kill('SIGKILL');
    await first.exited;
    await page.waitForFunction(() => !document.getElementById('banner').classList.contains('hidden'));
    const second = await run(['--port', port]);
    assert.equal(second.token, first.token, 'the token kept in the data folder is used again');
    await page.waitForFunction(() => document.getElementById('banner').classList.contains('hidden'), null, { timeout: 10000 });
    assert.equal(await status(), '还没有点击', 'the new run\'s screen, not the old one');
    await page.click(sel('Canvas/TapButton'));
    await tapped(1);
    await page.screenshot({ path: join(outDir, 'restart-after-crash.png') });

    // A reload needs no token typed again (the address bar holds none).
    assert.ok(!page.url().includes('token'), page.url());
    await page.reload();
    await page.waitForSelector(sel('Canvas/Status'));

    // Still nothing without the token, and the refusal is Chinese.
    for (const path of ['/', '/api/tree', '/app.js']) {
      const r = await getWithoutToken(second.origin, path);
      assert.equal(r.status, 401, path);
      assert.match(r.body, /^缺少访问口令/, path);
      assert.ok(!r.body.includes('nodes'), path);
    }

    // A clean stop: the page says the game has ended, and the next start takes it back in.
    second.child.kill('SIGTERM');
    await second.exited;
    await page.waitForSelector('#ended:not(.hidden)');
    const third = await run(['--port', port]);
    await page.waitForSelector('#ended.hidden', { state: 'attached', timeout: 10000 });
    await page.waitForSelector(sel('Canvas/Status'));
    await page.click(sel('Canvas/TapButton'));
    await tapped(1);

    // A new token shuts the old page out.
    third.child.kill('SIGKILL');
    await third.exited;
    const fourth = await run(['--port', port, '--new-token']);
    assert.notEqual(fourth.token, first.token);
    await page.waitForFunction(() => document.getElementById('banner').textContent === '连接已断开，请重新打开程序给出的地址',
      null, { timeout: 10000 });
    await page.goto(fourth.url);
    await page.waitForSelector(sel('Canvas/Status'));
  } finally {
    for (const g of runs) await g.stop();
    rmSync(data, { recursive: true, force: true });
  }
});
