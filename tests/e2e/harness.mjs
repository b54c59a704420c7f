// Starts the real program and a headless Chromium for the browser tests.
import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, existsSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import assert from 'node:assert/strict';

export const here = dirname(fileURLToPath(import.meta.url));
export const outDir = join(here, 'out');
export const PHONE = { width: 390, height: 844 };
export const DESKTOP = { width: 1280, height: 800 };

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('No Chromium found: install Debian\'s chromium or set $CHROMIUM');
}

const program = () => process.env.TINDREL_BIN || join(here, '../../build/app/tindrel');

// The data folder as an earlier run's sign-in left it: the embedded store holds an account of
// `nickname` and remembers it as signed in (a start that needs the account, such as chapter
// two's, then goes straight on). Made through the store's own layer; gives the account's id.
export function rememberAccount(data, nickname) {
  const tool = join(dirname(program()), '../tests/tools/tindrel_cloud_tool');
  const id = execFileSync(tool, [join(data, 'cloud.sqlite3'), 'create', '_User', '', JSON.stringify({ nickname })],
    { encoding: 'utf8' }).trim();
  mkdirSync(join(data, 'store'), { recursive: true, mode: 0o700 });
  writeFileSync(join(data, 'store', 'session.json'), JSON.stringify({ objectId: id }) + '\n', { mode: 0o600 });
  return id;
}

// The program on a free port with its own data folder (`prepare(folder)` may fill it first);
// resolves once it printed its address.
export async function startGame(scene = 'UiDemo', extra = [], prepare = () => {}) {
  const bin = program();
  if (!existsSync(bin)) throw new Error(`No program at ${bin}: build it first`);
  const data = mkdtempSync(join(tmpdir(), 'tindrel-e2e-'));
  prepare(data);
  // No network time during tests: the machine reaches nothing but loopback.
  const args = ['--no-open', '--port', '0', '--data', data, '--scene', scene, '--set', 'net_time.address=', ...extra];
  const child = spawn(bin, args, {
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let out = '', err = '';
  child.stderr.on('data', (d) => { err += d; });
  const exited = new Promise((res) => child.on('exit', (code, signal) => res({ code, signal })));
  const closed = new Promise((res) => child.on('close', res));  // stderr read to its end
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the program printed no address:\n' + out + err)), 15000);
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\/\?token=[0-9a-f]+/);
      if (m) { clearTimeout(timer); resolve(m[0]); }
    });
    child.on('exit', () => reject(new Error('the program ended early:\n' + out + err)));
  });
  const u = new URL(url);
  return {
    child, url, data, exited,
    origin: u.origin, port: +u.port, token: u.searchParams.get('token'),
    log: () => out + err,
    // Ends the program; its whole log, shutdown included, may hold only the `expectedErrors`.
    async stop(...expectedErrors) {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      await exited;
      await closed;
      rmSync(data, { recursive: true, force: true });
      assertNoErrors(this, ...expectedErrors);
    },
  };
}

// The program's error lines ("[error] ..."): each must match one of `expected`, and each of
// `expected` must match one of them, so a test names the errors it provokes.
export function assertNoErrors(game, ...expected) {
  const errors = game.log().split('\n').filter((line) => line.startsWith('[error] '));
  assert.deepEqual(errors.filter((line) => !expected.some((re) => re.test(line))), [],
    'the program logged no error beyond the expected ones');
  for (const re of expected) assert.ok(errors.some((line) => re.test(line)), `the program logged an error matching ${re}`);
}

// `env` is added to the browser's environment (a test's own fontconfig, for one).
export async function startBrowser({ env = {} } = {}) {
  const userData = mkdtempSync(join(tmpdir(), 'tindrel-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-dev-shm-usage'];  // containers often have a tiny /dev/shm
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(userData, {
    executablePath: findChromium(),
    headless: true,
    args,
    viewport: { width: 450, height: 800 },
    deviceScaleFactor: 2,
    locale: 'zh-CN',
    env: { ...process.env, ...env },
  });
  return {
    context,
    async close() {
      await context.close();
      rmSync(userData, { recursive: true, force: true });
    },
  };
}

// What a browser test holds open: one browser (started when first needed), the program run it
// plays now with that run's page, and a data folder its runs share (made when first asked for).
// A test makes one at load time and closes it in after(), whatever a failed step left open:
//   const session = new Session();
//   before(async () => ({ game, page } = await session.play('SceneTitle', { ready: ... })));
//   after(() => session.close());
export class Session {
  #browser = null;
  #data = null;
  game = null;
  page = null;

  async browser() {
    this.#browser ??= await startBrowser();
    return this.#browser;
  }

  // Pass it as `--data` to runs that must find what an earlier run left; close() removes it.
  get data() {
    this.#data ??= mkdtempSync(join(tmpdir(), 'tindrel-e2e-session-'));
    return this.#data;
  }

  // The program on `scene` (startGame's `args` and `prepare`) and a page on it at `viewport` (the
  // phone's; null keeps the browser's own size), handed back once `ready` (a CSS selector) shows.
  async play(scene, { args = [], prepare, viewport = PHONE, ready } = {}) {
    if (this.game) throw new Error('the previous run is still open: end() it first');
    mkdirSync(outDir, { recursive: true });
    this.game = await startGame(scene, args, prepare);
    const browser = await this.browser();
    this.page = await browser.context.newPage();
    if (viewport) await this.page.setViewportSize(viewport);
    await this.page.goto(this.game.url);
    if (ready) await this.page.waitForSelector(ready);
    return { game: this.game, page: this.page, browser };
  }

  // Closes the run's page and stops its program; the log is checked as stop() checks it.
  async end(...expectedErrors) {
    const { game, page } = this;
    this.game = this.page = null;
    try {
      if (page) await page.close();
    } finally {
      if (game) await game.stop(...expectedErrors);
    }
  }

  async close() {
    try {
      if (this.#browser) await this.#browser.close();
    } finally {
      this.#browser = null;
      this.page = null;
      try {
        await this.end();
      } finally {
        if (this.#data) rmSync(this.#data, { recursive: true, force: true });
        this.#data = null;
      }
    }
  }
}

// Waits until the label's text matches the pattern, else fails with `what` and the text it has
// (the page forbids building functions from text, so the pattern travels as its source).
export async function waitLabel(page, path, pattern, what) {
  const label = `[data-path="${path}"] > .label`;
  await page.waitForFunction(([s, source, flags]) => {
    const e = document.querySelector(s);
    return !!e && new RegExp(source, flags).test(e.innerText);
  }, [label, pattern.source, pattern.flags], { timeout: 5000 }).catch(async () => {
    assert.fail(`${what}: ${await page.locator(label).innerText().catch(() => '(no label)')}`);
  });
}

// CPU seconds the process used so far (user + system).
export function cpuSeconds(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  const ticks = Number(fields[11]) + Number(fields[12]);
  const hz = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).trim()) || 100;
  return ticks / hz;
}
