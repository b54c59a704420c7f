// Measures the idle CPU of the game process with a page open on a phone (not a test):
//   TINDREL_BIN=build/app/tindrel node tests/e2e/idle-cpu.mjs [scene] [seconds]
import { readdirSync, readFileSync } from 'node:fs';
import { Session } from './harness.mjs';
const scene = process.argv[2] || 'SceneTitle';
const seconds = Number(process.argv[3] || 30);
const cpuNs = (pid) => readdirSync(`/proc/${pid}/task`).reduce((s, t) => {
  try { return s + Number(readFileSync(`/proc/${pid}/task/${t}/schedstat`, 'utf8').split(' ')[0]); } catch { return s; }
}, 0);
const session = new Session();
const { game, page } = await session.play(scene, { ready: '[data-path]' });
await page.waitForTimeout(4000);
const c0 = cpuNs(game.child.pid), t0 = process.hrtime.bigint();
await page.waitForTimeout(seconds * 1000);
const share = (cpuNs(game.child.pid) - c0) / Number(process.hrtime.bigint() - t0);
console.log(`${scene}: idle CPU ${(share * 100).toFixed(3)} % of one core over ${seconds} s`);
await session.close();
