// The page's rich-text reader: only the game's three tags become styling, everything else is text.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';

const { richRuns } = createRequire(import.meta.url)('../../web/richtext.js');
const run = (text, color = null, size = null, bold = false) => ({ text, color, size, bold });

test('each tag styles its span, nested ones combine', () => {
  assert.deepEqual(richRuns('<size=35><b>伐木场</b></size> <color=#FF0000>-5</color>', true), [
    run('伐木场', null, 35, true), run(' '), run('-5', '#ff0000'),
  ]);
});

test('markup that is not one of the tags stays visible text', () => {
  const cases = [
    ['<script>alert(1)</script>', '<script>alert(1)</script>'],
    ['<color=red>x</color>', '<color=red>x</color>'],
    ['<size=0>x', '<size=0>x'],
    ['<size=501>x', '<size=501>x'],
    ['<i>斜</i>', '<i>斜</i>'],
    ['a</b>b', 'a</b>b'],
    ['<img src=x onerror=alert(1)>', '<img src=x onerror=alert(1)>'],
  ];
  for (const [input, shown] of cases) {
    assert.equal(richRuns(input, true).map((r) => r.text).join(''), shown, input);
  }
});

test('a closing tag must match the innermost open one', () => {
  assert.deepEqual(richRuns('<b><color=#00ff00>x</b>y</color>z', true), [
    run('x</b>y', '#00ff00', null, true), run('z', null, null, true),
  ]);
});

test('without rich text every tag is text', () => {
  assert.deepEqual(richRuns('<b>粗</b>', false), [run('<b>粗</b>')]);
  assert.deepEqual(richRuns('', true), []);
  assert.deepEqual(richRuns(null, true), []);
});
