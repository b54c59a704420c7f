// Measures the idle CPU of the game process with a page open on a phone (not a test):
//   TINDREL_BIN=build/app/tindrel node tests/e2e/idle-cpu.mjs [scene] [seconds]
import { readdirSync, readFileSync } from 'node:fs';
import { startGame, startBrowser } from './harness.mjs';
const scene = process.argv[2] || 'SceneTitle';
const seconds = Number(process.argv[3] || 30);
const cpuNs = (pid) => readdirSync(`/proc/${pid}/task`).reduce((s, t) => {
  try { return s + Number(readFileSync(`/proc/${pid}/task/${t}/schedstat`, 'utf8').split(' ')[0]); } catch { return s; }
}, 0);
const game = await startGame(scene);
const browser = await startBrowser();
const page = await browser.context.newPage();
await page.setViewportSize({ width: 390, height: 844 });
await page.goto(game.url);
await page.waitForSelector('[data-path]');
await page.waitForTimeout(4000);
const c0 = cpuNs(game.child.pid), t0 = process.hrtime.bigint();
await page.waitForTimeout(seconds * 1000);
const share = (cpuNs(game.child.pid) - c0) / Number(process.hrtime.bigint() - t0);
console.log(`${scene}: idle CPU ${(share * 100).toFixed(3)} % of one core over ${seconds} s`);
await browser.close();
await game.stop();
