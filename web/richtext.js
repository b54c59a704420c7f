// Rich text of the game's labels: only <color=#rrggbb>, <size=N> and <b> become styling;
// everything else, tags included, stays literal text. The result is a list of runs that
// the page turns into text nodes, so no game text is ever parsed as markup.
(function (root) {
  'use strict';

  const TAG = /<color=#([0-9a-fA-F]{6})>|<\/color>|<size=(\d{1,4})>|<\/size>|<b>|<\/b>/g;

  function richRuns(text, rich) {
    text = String(text == null ? '' : text);
    if (!rich) return text ? [{ text, color: null, size: null, bold: false }] : [];
    const runs = [];
    const stack = []; // open tags: {kind, value}
    let last = 0;
    const state = () => {
      let color = null, size = null, bold = false;
      for (const t of stack) {
        if (t.kind === 'color') color = t.value;
        else if (t.kind === 'size') size = t.value;
        else bold = true;
      }
      return { color, size, bold };
    };
    const push = (s) => {
      if (!s) return;
      const st = state();
      const prev = runs[runs.length - 1];
      if (prev && prev.color === st.color && prev.size === st.size && prev.bold === st.bold) prev.text += s;
      else runs.push({ text: s, color: st.color, size: st.size, bold: st.bold });
    };
    TAG.lastIndex = 0;
    let m;
    while ((m = TAG.exec(text)) !== null) {
      const tag = m[0];
      let handled = true;
      if (m[1] !== undefined) {
        push(text.slice(last, m.index));
        stack.push({ kind: 'color', value: '#' + m[1].toLowerCase() });
      } else if (m[2] !== undefined) {
        const n = parseInt(m[2], 10);
        if (n < 1 || n > 500) handled = false;
        else {
          push(text.slice(last, m.index));
          stack.push({ kind: 'size', value: n });
        }
      } else if (tag === '<b>') {
        push(text.slice(last, m.index));
        stack.push({ kind: 'b' });
      } else {
        const kind = tag === '</color>' ? 'color' : tag === '</size>' ? 'size' : 'b';
        const top = stack[stack.length - 1];
        if (top && top.kind === kind) {
          push(text.slice(last, m.index));
          stack.pop();
        } else handled = false; // a stray closing tag is shown as it stands
      }
      if (handled) last = m.index + tag.length;
    }
    push(text.slice(last));
    return runs;
  }

  const api = { richRuns };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.TindrelRich = api;
})(typeof self !== 'undefined' ? self : this);
