// Shared by chapter two's browser tests: the legibility check of every shown label, the save
// file's checksum text (to give a saved village more stocks) and the resize that waits for the
// game's layout.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PHONE } from './harness.mjs';

// Every shown label: at least 14 CSS pixels, its lines inside its box, and no two labels that the
// player sees (not covered by a dialog) drawn over each other.
export async function checkLabels(page, where) {
  const problems = await page.evaluate(() => {
    const out = [];
    const seen = [];
    const screen = document.querySelector('[data-path="Canvas"]')?.getBoundingClientRect();
    for (const label of document.querySelectorAll('.node > .label')) {
      const node = label.parentElement;
      const text = label.innerText.trim();
      if (!text) continue;
      const box = label.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) continue;
      const scale = box.height / label.offsetHeight;
      for (const run of [label, ...label.querySelectorAll('span')]) {
        const px = parseFloat(getComputedStyle(run).fontSize) * scale;
        if (run.innerText.trim() && px < 14) out.push(`${node.dataset.path}: ${px.toFixed(1)}px "${run.innerText.trim()}"`);
      }
      const scrolled = node.closest('.scrolls');
      const lines = label.querySelector('.lines')?.getBoundingClientRect() ?? box;
      if (!scrolled && (lines.height > box.height + 2 || lines.width > box.width + 2))
        out.push(`${node.dataset.path}: lines ${lines.width.toFixed(0)}x${lines.height.toFixed(0)} in ${box.width.toFixed(0)}x${box.height.toFixed(0)}`);
      const range = document.createRange();
      range.selectNodeContents(label.querySelector('.lines') ?? label);
      const full = range.getBoundingClientRect();
      // What shows of a scrolled label is the part inside its scroll view.
      const view = scrolled ? scrolled.getBoundingClientRect() : screen;
      const ink = view ? {
        left: Math.max(full.left, view.left), right: Math.min(full.right, view.right),
        top: Math.max(full.top, view.top), bottom: Math.min(full.bottom, view.bottom),
      } : full;
      if (ink.bottom <= ink.top || ink.right <= ink.left) continue;  // scrolled away
      ink.height = ink.bottom - ink.top;
      const cx = Math.min(Math.max(ink.left + 4, 0), innerWidth - 1);
      const cy = Math.min(Math.max(ink.top + Math.min(ink.height / 2, 20), 0), innerHeight - 1);
      const top = document.elementFromPoint(cx, cy);
      if (!top || !node.contains(top)) continue;  // under a dialog
      seen.push({ path: node.dataset.path, ink });
    }
    for (let i = 0; i < seen.length; i++)
      for (let j = i + 1; j < seen.length; j++) {
        const a = seen[i].ink, b = seen[j].ink;
        const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        // The detail panel's two columns are lined up side by side inside one box.
        const columns = /DetailPanel\/Text2?$/.test(seen[i].path) && /DetailPanel\/Text2?$/.test(seen[j].path);
        if (w > 2 && h > 2 && !columns) out.push(`${seen[i].path} overlaps ${seen[j].path}`);
      }
    return out;
  });
  assert.deepEqual(problems, [], where);
}

// The save file rewritten by `edit` (text to text), its checksum made again, as a player who
// had gathered more would have saved it.
export function resave(file, edit) {
  const body = edit(readFileSync(file, 'utf8')).replace(/\n$/, '');
  writeFileSync(file, body.slice(0, 12) + crcText(body.slice(21)) + body.slice(20) + '\n');
}

// A worked village: a first start makes it, `edit` gives it what the player would have gathered,
// and the chapter starts again on it, on a phone, once the returning player is greeted.
export async function playWorked(session, edit) {
  const main = '[data-path="Canvas/MainPanel';
  await session.play('Tindrel2', { args: ['--data', session.data], viewport: null, ready: `${main}/TotalPanel/Text"]` });
  await session.end();
  resave(join(session.data, '第二章', 'T2Data.txt'), edit);
  const started = await session.play('Tindrel2', { args: ['--data', session.data] });
  await resize(started.page, PHONE);
  await started.page.waitForFunction((s) => /欢迎回到Tindrel/.test(document.querySelector(s)?.innerText ?? ''),
    `${main}/MsgScrollView/Viewport/Content/MsgText"] > .label`);
  return started;
}

// CRC-16/MODBUS of the text's UTF-8 bytes, both bytes in decimal, padded to 8 with zeros.
export function crcText(text) {
  let reg = 0xffff;
  for (const b of Buffer.from(text, 'utf8')) {
    reg ^= b;
    for (let k = 0; k < 8; k++) reg = reg & 1 ? (reg >> 1) ^ 0xa001 : reg >> 1;
  }
  return (String(reg >> 8) + String(reg & 0xff)).padStart(8, '0');
}

// Sets the window's size and waits for the game to lay the canvas out for it: a phone's canvas
// is as tall as its screen's shape, a desktop's frame is 1080 by 1920.
export async function resize(page, viewport) {
  await page.setViewportSize(viewport);
  const framed = viewport.width >= 700 && viewport.width / viewport.height >= 9 / 16 * 1.15;
  await page.waitForFunction((f) => {
    const c = window.tindrel?.canvas;
    return c && (f ? c[1] === 1920 : c[1] > 1920);
  }, framed);
  await page.waitForTimeout(300);
}
