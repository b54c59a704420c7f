// What a player must be able to read on a screen: every label at least 14 CSS pixels high, no
// text running out of its box or off the screen, no two labels on top of each other, and no
// paragraph whose last line holds a lone character.

// The problems found among the labels under `within` (a node path; all labels when omitted), as
// readable lines. Empty when the screen reads well.
export async function legibilityProblems(page, { within = '', minPx = 14 } = {}) {
  return page.evaluate(([within, minPx]) => {
    const problems = [];
    const screen = document.getElementById('screen').getBoundingClientRect();
    const punct = /[\s。，、；：！？“”‘’（）《》…·,.;:!?()]/;
    const labels = [];
    for (const label of document.querySelectorAll('#screen .node > .label, #screen .node.k-input > input')) {
      const node = label.parentElement;
      const path = node.dataset.path || '?';
      if (within && path !== within && !path.startsWith(within + '/')) continue;
      const r = label.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) continue;
      // CSS pixels per unit of the label's own box: the phone's scale times any scale on the way.
      const scale = r.width / label.offsetWidth;
      if (label.tagName === 'INPUT') {
        const px = parseFloat(getComputedStyle(label).fontSize) * scale;
        if (px < minPx - 0.01) problems.push(`${path}: input text ${px.toFixed(1)} px`);
        continue;
      }
      const chars = [];
      const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
      for (let t = walker.nextNode(); t; t = walker.nextNode()) {
        const px = parseFloat(getComputedStyle(t.parentElement).fontSize) * scale;
        for (let i = 0; i < t.data.length; ++i) {
          const ch = t.data[i];
          if (ch === '\n') { chars.push({ ch }); continue; }
          const range = document.createRange();
          range.setStart(t, i);
          range.setEnd(t, i + 1);
          const rects = range.getClientRects();
          if (!rects.length) continue;
          // The glyph's em box: a CJK font's content area is taller than the line the page
          // gives it, but the ink stays within one em around its middle.
          const cr = rects[rects.length - 1];
          const mid = (cr.top + cr.bottom) / 2;
          chars.push({ ch, px, top: mid - px / 2, bottom: mid + px / 2, left: cr.left, right: cr.right });
        }
      }
      const shown = chars.filter((c) => c.top !== undefined && !/\s/.test(c.ch));
      if (!shown.length) continue;
      const smallest = Math.min(...shown.map((c) => c.px));
      if (smallest < minPx - 0.01) problems.push(`${path}: text ${smallest.toFixed(1)} px high`);
      const box = {
        left: Math.min(...shown.map((c) => c.left)), right: Math.max(...shown.map((c) => c.right)),
        top: Math.min(...shown.map((c) => c.top)), bottom: Math.max(...shown.map((c) => c.bottom)),
      };
      const own = node.getBoundingClientRect();
      const out = (b, a) => b.left < a.left - 1.5 || b.right > a.right + 1.5 || b.top < a.top - 1.5 || b.bottom > a.bottom + 1.5;
      if (out(box, own)) problems.push(`${path}: text runs out of its box`);
      if (out(box, screen)) problems.push(`${path}: text runs off the screen`);
      // Paragraphs, then their lines by position; a wrapped paragraph's last line needs company.
      let paragraph = [];
      const paragraphs = [paragraph];
      for (const c of chars) {
        if (c.ch === '\n') paragraphs.push(paragraph = []);
        else if (c.top !== undefined) paragraph.push(c);
      }
      for (const p of paragraphs) {
        const lines = [];
        for (const c of p) {
          const line = lines[lines.length - 1];
          if (line && Math.abs(c.top - line[0].top) < (line[0].bottom - line[0].top) / 2) line.push(c);
          else lines.push([c]);
        }
        if (lines.length < 2) continue;
        const last = lines[lines.length - 1].filter((c) => !punct.test(c.ch));
        if (last.length < 2) problems.push(`${path}: a lone "${lines[lines.length - 1].map((c) => c.ch).join('')}" on the last line`);
      }
      labels.push({ path, box });
    }
    for (let i = 0; i < labels.length; ++i) {
      for (let j = i + 1; j < labels.length; ++j) {
        const a = labels[i].box, b = labels[j].box;
        const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
        const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
        if (w > 1 && h > 1) problems.push(`${labels[i].path} and ${labels[j].path} overlap`);
      }
    }
    return problems;
  }, [within, minPx]);
}
