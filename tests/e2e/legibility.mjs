// What a player must be able to read and hit on a screen: every label at least 14 CSS pixels
// high, no text running out of its box or off the screen, no two labels on top of each other, no
// paragraph whose last line holds a lone character, no live number (a label with a digit that is
// not part of a scrolling list or log) under anything drawn over it, and on a phone no control a
// finger must hit smaller than 44 x 44 CSS pixels.

// The problems found under `within` (a node path; the whole screen when omitted), as readable
// lines. Empty when the screen reads well.
export async function legibilityProblems(page, { within = '', minPx = 14 } = {}) {
  return [...await labelProblems(page, within, minPx), ...await coveredNumbers(page, { within }),
    ...await smallTouchTargets(page, { within })];
}

// Live numbers with something drawn over them: an image, a control's face or a field painted after
// the label (above it) that overlaps its glyphs.
export async function coveredNumbers(page, { within = '' } = {}) {
  return page.evaluate((within) => {
    const problems = [];
    const under = (path) => !within || path === within || path.startsWith(within + '/');
    const painted = [];
    for (const node of document.querySelectorAll('#screen .node')) {
      const parts = [...node.children].filter((c) => c.classList.contains('bg'));
      if (node.classList.contains('k-slider') || node.classList.contains('k-input')) parts.push(node);
      for (const part of parts) {
        const style = getComputedStyle(part);
        const shows = part === node || style.backgroundImage !== 'none' ||
          !/rgba\(\d+, \d+, \d+, 0\)|transparent/.test(style.backgroundColor);
        if (shows && style.visibility !== 'hidden' && Number(style.opacity) > 0)
          painted.push({ node, path: node.dataset.path || '?', r: part.getBoundingClientRect() });
      }
    }
    for (const label of document.querySelectorAll('#screen .node > .label')) {
      const node = label.parentElement;
      const path = node.dataset.path || '?';
      if (!under(path) || !/\d/.test(label.textContent) || node.closest('.k-scroll, .scrolls')) continue;
      const range = document.createRange();
      range.selectNodeContents(label);
      const glyphs = [...range.getClientRects()].filter((r) => r.width > 0 && r.height > 0);
      if (!glyphs.length) continue;
      for (const p of painted) {
        if (p.node === node) continue;
        if (!(node.compareDocumentPosition(p.node) & Node.DOCUMENT_POSITION_FOLLOWING)) continue;
        const hit = glyphs.some((g) => Math.min(g.right, p.r.right) - Math.max(g.left, p.r.left) > 1 &&
          Math.min(g.bottom, p.r.bottom) - Math.max(g.top, p.r.top) > 1);
        if (hit) problems.push(`${p.path} covers the number in ${path} ("${label.textContent.trim().slice(0, 24)}")`);
      }
    }
    return problems;
  }, within);
}

// On a phone (a window under 700 CSS pixels wide), every control a finger must hit that is on
// screen: its hit box at least `minPx` wide and high. The hit box is where taps reach the control,
// as the page resolves them (window.tindrel.controlAt): from its middle, how far left and right,
// up and down a tap still goes to it. A text field takes only taps on itself.
export async function smallTouchTargets(page, { within = '', minPx = 44 } = {}) {
  return page.evaluate(([within, minPx]) => {
    if (window.innerWidth >= 700) return [];
    const problems = [];
    const screen = document.getElementById('screen').getBoundingClientRect();
    for (const el of document.querySelectorAll('#screen .node.k-button, #screen .node.k-toggle, #screen .node.k-slider.hit, #screen .node.k-input')) {
      const path = el.dataset.path || '?';
      if (within && path !== within && !path.startsWith(within + '/')) continue;
      if (el.classList.contains('off')) continue;  // not interactable now
      const r = el.getBoundingClientRect();
      if (r.width === 0 || r.height === 0) continue;
      // Scrolled out of its list, or off the screen: not there to hit.
      const cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
      const clip = el.parentElement.closest('.scrolls');
      const area = clip ? clip.getBoundingClientRect() : screen;
      if (cx < area.left || cx > area.right || cy < area.top || cy > area.bottom) continue;
      let w = r.width, h = r.height;
      if (!el.classList.contains('k-input')) {
        const at = (x, y) => window.tindrel.controlAt(x, y) === path;
        if (!at(cx, cy)) { problems.push(`${path}: a tap on its middle goes elsewhere`); continue; }
        // How far from the middle taps still reach it, in whole pixels, each way (up to minPx).
        const reach = (dx, dy) => { let d = 0; while (d < minPx && at(cx + (d + 1) * dx, cy + (d + 1) * dy)) ++d; return d; };
        w = reach(-1, 0) + reach(1, 0) + 1;
        h = reach(0, -1) + reach(0, 1) + 1;
      }
      if (w < minPx - 1 || h < minPx - 1)
        problems.push(`${path}: hit box ${w.toFixed(0)} x ${h.toFixed(0)} CSS px`);
    }
    return problems;
  }, [within, minPx]);
}

async function labelProblems(page, within, minPx) {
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
