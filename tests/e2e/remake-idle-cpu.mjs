// Measures what the running remake costs while the player only watches: the program and every
// process of the browser showing it on a phone (390x844, two pixels per CSS pixel), clock ticking
// (not a test). For comparison the same browser on a blank page and on a page that changes one
// number a second.
//   TINDREL_BIN=build/app/tindrel node tests/e2e/remake-idle-cpu.mjs [seconds] [options] [scene...]
// scenes: blank, ticker, remake (default all three, in that order, in one window of one browser);
// --runs=N   repeats that with a new browser each time and prints the medians;
// --mouse    leaves the mouse pointer on the page, as on a desktop (a phone has none: by default
//            the remake is entered by a tap on its button that moves no pointer);
// --attached keeps Playwright connected while measuring, as in the browser tests (it watches the
//            page's network traffic, which costs the browser CPU of its own);
// --headed   a browser with a window and its own choice of GPU path (needs a display: xvfb-run -a).
// The browser is Chromium as the browser tests find it, started here without Playwright's flags and
// sized by its own window, so that nothing but the page is measured once Playwright has let go.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { startGame, findChromium } from './harness.mjs';

const args = process.argv.slice(2);
const option = (name) => args.find((a) => a === `--${name}` || a.startsWith(`--${name}=`));
const seconds = Number(args.find((a) => /^\d+$/.test(a)) || 60);
const runs = Number((option('runs') || '--runs=1').split('=')[1]);
const headed = !!option('headed'), mouse = !!option('mouse'), attached = !!option('attached');
const scenes = args.filter((a) => /^[a-z]+$/.test(a));
const wanted = scenes.length ? scenes : ['blank', 'ticker', 'remake'];
const hz = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).trim()) || 100;
// A fresh browser does start-up work for about a minute (bursts 25-35 s and 55-65 s after launch
// on this machine); the first window starts after it.
const browserSettle = 75;

// utime + stime in seconds (dead threads included), and the parent of every live process.
function processes() {
  const all = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      all.set(+name, { ppid: +f[1], cpu: (+f[11] + +f[12]) / hz });
    } catch { /* gone meanwhile */ }
  }
  return all;
}

function kindOf(pid) {
  let cmd = '';
  try { cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8'); } catch { return 'gone'; }
  const m = cmd.match(/--type=([a-z-]+)/);
  if (!m) return cmd.includes('crashpad_handler') ? 'crashpad' : 'browser';
  return m[1] === 'gpu-process' ? 'gpu' : m[1];
}

// The browser process and everything below it: zygotes, renderers, GPU, utilities.
function browserPids(all, root) {
  const kids = new Map();
  for (const [pid, p] of all) {
    if (!kids.has(p.ppid)) kids.set(p.ppid, []);
    kids.get(p.ppid).push(pid);
  }
  const out = all.has(root) ? [root] : [];
  const walk = (pid) => { for (const k of kids.get(pid) || []) { out.push(k); walk(k); } };
  walk(root);
  return out;
}

// % of one core per process kind over one window; processes born in it count from zero.
async function measure(browserPid, gamePid) {
  const before = processes();
  const t0 = process.hrtime.bigint();
  const load0 = loadavg()[0];
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const wall = Number(process.hrtime.bigint() - t0) / 1e9;
  const after = processes();
  const used = {};
  const died = browserPids(before, browserPid).filter((pid) => !after.has(pid)).length;
  for (const pid of browserPids(after, browserPid)) {
    const kind = kindOf(pid);
    used[kind] = (used[kind] || 0) + after.get(pid).cpu - (before.get(pid)?.cpu ?? 0);
  }
  if (gamePid) used.program = after.get(gamePid).cpu - before.get(gamePid).cpu;
  const share = {};
  for (const [k, v] of Object.entries(used)) share[k] = (100 * v) / wall;
  share.total = Object.values(share).reduce((a, b) => a + b, 0);
  return { share, died, load: [load0, loadavg()[0]] };
}

async function launchBrowser() {
  const userData = mkdtempSync(join(tmpdir(), 'tindrel-chromium-'));
  // An app window: no tool bar, so that the page can have a phone's width (fitted below).
  const flags = [...(headed ? [] : ['--headless', '--disable-gpu']), '--no-first-run', '--disable-quic',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-dev-shm-usage', '--remote-debugging-port=0', `--user-data-dir=${userData}`,
    '--window-size=390,900', '--force-device-scale-factor=2', '--app=data:text/html,'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const child = spawn(findChromium(), flags, { stdio: ['ignore', 'ignore', 'pipe'] });
  const endpoint = await new Promise((resolve, reject) => {
    let err = '';
    const timer = setTimeout(() => reject(new Error('the browser gave no DevTools address:\n' + err)), 20000);
    child.stderr.on('data', (d) => {
      err += d;
      const m = err.match(/DevTools listening on (ws:\S+)/);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    });
  });
  return {
    pid: child.pid, endpoint, launched: Date.now(),
    async close() {
      // Asked to close, the browser ends its helpers before it ends itself.
      const exited = new Promise((r) => (child.exitCode !== null ? r() : child.on('exit', r)));
      try {
        const pw = await chromium.connectOverCDP(endpoint);
        await (await pw.newBrowserCDPSession()).send('Browser.close').catch(() => {});
      } catch {
        child.kill();
      }
      await exited;
      rmSync(userData, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    },
  };
}

const TICKER = `<!doctype html><meta charset="utf-8"><body style="margin:0;font:40px sans-serif">
<div id="n">0</div><script>let i = 0; setInterval(() => { document.getElementById('n').textContent = ++i; }, 1000);</script>`;
const enter = '[data-path="Canvas/Panel/Button1EX"]';

// Sizes the window so that the page is 390x844 CSS pixels, whatever frame the window has.
async function fitWindow(pw, page) {
  const [w, h, ow, oh] = await page.evaluate(() => [innerWidth, innerHeight, outerWidth, outerHeight]);
  if (w === 390 && h === 844) return;
  const cdp = await pw.contexts()[0].newCDPSession(page);
  const { windowId } = await cdp.send('Browser.getWindowForTarget');
  await cdp.send('Browser.setWindowBounds', { windowId, bounds: { width: ow + 390 - w, height: oh + 844 - h } });
  await page.waitForFunction(() => innerWidth === 390 && innerHeight === 844, null, { timeout: 5000 }).catch(() => {});
  await cdp.detach();
}

// Shows the scene in the browser's one window; returns the program, if any.
async function show(browser, name) {
  const pw = await chromium.connectOverCDP(browser.endpoint);
  const page = pw.contexts()[0].pages()[0];
  await fitWindow(pw, page);
  let game = null;
  if (name === 'blank') await page.goto('about:blank');
  else if (name === 'ticker') await page.setContent(TICKER);
  else {
    game = await startGame('SceneTitle');
    await page.goto(game.url);
    if (mouse) await page.click(enter); else await page.dispatchEvent(enter, 'click');
    await page.waitForSelector('[data-path="Canvas/MainPanel/TopPanel/TimeText"] > .label');
    // The first start's message box goes after a few seconds.
    await page.waitForFunction(() => !document.querySelector('[data-path="Canvas/MainPanel/MessageBOX"]'), null, { timeout: 15000 });
  }
  if (mouse && name !== 'remake') await page.mouse.click(195, 400);
  const size = await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
  if (size.join() !== '390,844,2') console.log(`  (the page is ${size[0]}x${size[1]} at ${size[2]} pixels per CSS pixel)`);
  if (!attached) await pw.close();  // lets go of the browser; the page goes on
  return { game, pw: attached ? pw : null };
}

async function leave(browser, shown) {
  if (!shown.game) return shown.pw?.close();
  const pw = shown.pw || await chromium.connectOverCDP(browser.endpoint);
  await pw.contexts()[0].pages()[0].goto('about:blank');
  await pw.close();
  await shown.game.stop();
}

const median = (xs) => { const s = xs.slice().sort((a, b) => a - b); return (s[(s.length - 1) >> 1] + s[s.length >> 1]) / 2; };
const results = Object.fromEntries(wanted.map((w) => [w, []]));
console.log(`${headed ? 'headed' : 'headless'} Chromium, ${seconds} s per window, ${runs} run(s)` +
  `${mouse ? ', mouse on the page' : ''}${attached ? ', Playwright attached' : ''}; % of one core`);
for (let r = 0; r < runs; r++) {
  const browser = await launchBrowser();
  try {
    for (const name of wanted) {
      const shown = await show(browser, name);
      try {
        const left = browser.launched + browserSettle * 1000 - Date.now();
        await new Promise((res) => setTimeout(res, Math.max(left, 10000)));  // let page and browser settle
        const m = await measure(browser.pid, shown.game?.child.pid);
        results[name].push(m);
        const parts = Object.entries(m.share).map(([k, v]) => `${k} ${v.toFixed(3)}`).join(', ');
        console.log(`run ${r + 1} ${name}: ${parts}; load ${m.load.map((l) => l.toFixed(2)).join('→')}` +
          `${m.died ? `; ${m.died} process(es) ended meanwhile` : ''}`);
      } finally {
        await leave(browser, shown);
      }
    }
  } finally {
    await browser.close();
  }
}
if (runs > 1) {
  for (const name of wanted) {
    const keys = [...new Set(results[name].flatMap((m) => Object.keys(m.share)))];
    const parts = keys.map((k) => `${k} ${median(results[name].map((m) => m.share[k] || 0)).toFixed(3)}`).join(', ');
    console.log(`median ${name}: ${parts}`);
  }
}
