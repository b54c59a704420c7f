// The page: draws the game's UI tree from revisioned diffs and sends the player's input.
(function () {
  'use strict';

  const params = new URLSearchParams(location.search);
  const token = params.get('token') || sessionStorage.getItem('tindrel-token') || '';
  if (params.get('token')) {
    sessionStorage.setItem('tindrel-token', token);
    // Keep the token out of the address bar and of screenshots; the session keeps it.
    history.replaceState(null, '', location.pathname);
  }

  const screenEl = document.getElementById('screen');
  const phoneEl = document.getElementById('phone');
  const bannerEl = document.getElementById('banner');
  const endedEl = document.getElementById('ended');
  const rotateEl = document.getElementById('rotate');
  const nodes = new Map(); // id -> {n, el, bg, label, runs, track, fill, knob, input, path}
  const scrollers = new Set(); // the entries of scroll views
  let canvasW = 1080, canvasH = 1920, revision = 0, ended = false;

  // ---- Layout of the phone in the window ----
  // A phone held upright shows the canvas edge to edge: the page reports its screen and the game
  // makes the canvas as tall as the screen's shape (1080 units wide). A desktop shows a 9:16 phone
  // frame, at no less than a phone's 390/1080 pixel per unit while the window is tall enough. A
  // phone held sideways is asked to turn upright.
  const phoneScale = 390 / 1080;
  function modeOf(W, H) {
    if (W > H && H < 500) return 'sideways';
    if (W < 700 || W / H < 9 / 16 * 1.15) return 'bare';
    return 'framed';
  }
  let reported = '', reportTimer = 0, wantedHeight = 1920, shownScale = phoneScale;
  // Until the game's canvas has the shape of this screen the page shows nothing, so that the
  // first screen does not jump (and a tap does not miss) when the taller canvas arrives.
  screenEl.style.visibility = 'hidden';
  const reveal = () => { if (screenEl.style.visibility) screenEl.style.visibility = ''; };
  setTimeout(reveal, 2000);
  function reportScreen(w, h) {
    const key = w + 'x' + h;
    if (key === reported) return;
    clearTimeout(reportTimer);
    // Wait for the window to settle: a drag resizes it many times.
    reportTimer = setTimeout(() => {
      reported = key;
      fetch('api/screen', {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Tindrel-Token': token },
        body: JSON.stringify({ w, h }),
        credentials: 'same-origin',
      }).catch(() => { reported = ''; });
    }, reported ? 150 : 0);
  }
  function fit() {
    const W = window.innerWidth, H = window.innerHeight;
    const mode = modeOf(W, H);
    document.body.classList.toggle('bare', mode === 'bare');
    rotateEl.classList.toggle('hidden', mode !== 'sideways');
    phoneEl.classList.toggle('hidden', mode === 'sideways');
    document.body.dataset.mode = mode;
    if (mode === 'sideways') return;
    const w = mode === 'bare' ? Math.round(W) : 1080, h = mode === 'bare' ? Math.round(H) : 1920;
    reportScreen(w, h);
    // The canvas the game will make for this screen (as its canvas scaler computes it).
    wantedHeight = Math.min(3240, Math.max(1920, Math.round(1080 * h / w)));
    const m = mode === 'bare' ? 0 : Math.max(0, Math.min(28, (H - 1920 * phoneScale) / 2));
    const s = Math.min((W - 2 * m) / canvasW, (H - 2 * m) / canvasH);
    phoneEl.style.width = canvasW + 'px';
    phoneEl.style.height = canvasH + 'px';
    const left = (W - canvasW * s) / 2, top = (H - canvasH * s) / 2;
    phoneEl.style.transform = `translate(${left}px, ${top}px) scale(${s})`;
    shownScale = s;
    document.body.dataset.scale = s;
  }
  window.addEventListener('resize', fit);
  fit();

  // ---- Sending input, one request at a time so the game sees it in order ----
  let chain = Promise.resolve();
  function send(ev) {
    chain = chain.then(() => fetch('api/input', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Tindrel-Token': token },
      body: JSON.stringify(ev),
      credentials: 'same-origin',
    }).catch(() => {}));
    return chain;
  }

  // ---- Drawing ----
  const css = (c) => {
    const a = parseInt(c.slice(7, 9), 16) / 255;
    return `rgba(${parseInt(c.slice(1, 3), 16)},${parseInt(c.slice(3, 5), 16)},${parseInt(c.slice(5, 7), 16)},${a.toFixed(3)})`;
  };

  // A label is redrawn only where its node changed: the browser then restyles and lays out
  // nothing else, which is what keeps a ticking screen cheap.
  function renderText(e, n, old) {
    if (!n.t && n.t !== '') { if (e.label) { e.label.remove(); e.label = null; e.runs = null; } return; }
    if (!e.label) {
      e.label = document.createElement('div');
      e.el.insertBefore(e.label, firstChildNode(e.el));
      old = null;
    }
    const l = e.label;
    if (!old || old.al !== n.al) l.className = 'label al-' + (n.al || 0);
    if (!old || old.fs !== n.fs) l.style.fontSize = n.fs + 'px';
    if (!old || old.tc !== n.tc) l.style.color = css(n.tc);
    if (!old || old.b !== n.b) l.style.fontWeight = n.b ? 'bold' : 'normal';
    if (!old || old.ls !== n.ls) l.style.lineHeight = String(1.15 * (n.ls || 1));  // as the layout measures lines
    if (old && old.t === n.t && old.rich === n.rich) return;
    const runs = TindrelRich.richRuns(n.t, n.rich);
    if (e.runs && e.runs.length === runs.length && runs.every((r, i) => sameStyle(r, e.runs[i]))) {
      // The same runs in the same styling (a number that moved): only their text changes.
      const spans = l.firstChild.children;
      runs.forEach((r, i) => { const t = spans[i].firstChild; if (t.data !== r.text) t.data = r.text; });
    } else {
      const lines = document.createElement('div');
      lines.className = 'lines';
      for (const run of runs) {
        const span = document.createElement('span');
        span.textContent = run.text;
        if (run.color) span.style.color = run.color;
        if (run.size) span.style.fontSize = run.size + 'px';
        if (run.bold) span.style.fontWeight = 'bold';
        lines.appendChild(span);
      }
      l.replaceChildren(lines);
    }
    e.runs = runs;
  }
  const sameStyle = (a, b) => a.color === b.color && a.size === b.size && a.bold === b.bold;

  function firstChildNode(el) {
    for (const c of el.children) if (c.classList.contains('node')) return c;
    return null;
  }

  function renderSlider(e, n) {
    if (!e.track) {
      e.shownAt = e.shownFill = undefined;
      e.track = document.createElement('div');
      e.track.className = 'track';
      e.fill = document.createElement('div');
      e.fill.className = 'fill';
      e.track.appendChild(e.fill);
      e.knob = document.createElement('div');
      e.knob.className = 'knob';
      e.el.insertBefore(e.knob, firstChildNode(e.el));
      e.el.insertBefore(e.track, e.knob);
    }
    sliderShow(e, n.v, n);
    e.knob.classList.toggle('hidden', !n.ia);
  }
  function sliderShow(e, v, n) {
    const span = n.max - n.min;
    const exact = span > 0 ? Math.min(1, Math.max(0, (v - n.min) / span)) : 0;
    // To the nearest device pixel of the bar: a stock that creeps up by less than that each
    // second costs the browser no repaint until the bar would visibly move.
    const px = Math.max(1, Math.round(n.r[2] * shownScale * devicePixelRatio));
    const f = Math.round(exact * px) / px;
    if (e.shownAt !== f) {
      e.fill.style.width = (f * 100) + '%';
      e.knob.style.left = (f * 100) + '%';
      e.shownAt = f;
    }
    const fill = n.fc ? css(n.fc) : '#6fbf4a';
    if (e.shownFill !== fill) e.fill.style.background = e.shownFill = fill;
  }

  function renderInput(e, n) {
    if (!e.input) {
      e.input = document.createElement('input');
      e.input.addEventListener('input', () => send({ type: 'text', id: e.n.id, text: e.input.value }));
      e.input.addEventListener('keydown', (ev) => {
        if (ev.key === 'Enter') send({ type: 'submit', id: e.n.id, text: e.input.value });
      });
      e.el.insertBefore(e.input, firstChildNode(e.el));
    }
    e.input.type = n.pw ? 'password' : 'text';
    e.input.placeholder = n.ph || '';
    e.input.disabled = !n.ia;
    e.input.style.fontSize = (n.fs || 30) + 'px';
    if (n.lim) e.input.maxLength = n.lim; else e.input.removeAttribute('maxLength');
    if (!n.pw && document.activeElement !== e.input && e.input.value !== (n.t || '')) e.input.value = n.t || '';
  }

  function scrollerOf(e) {
    const vp = e.n.vp && nodes.get(e.n.vp);
    return vp ? vp.el : e.el;
  }

  function applyScroll(e) {
    const sc = scrollerOf(e);
    const [nx, ny] = e.n.sp || [0, 1];
    sc.scrollLeft = nx * Math.max(0, sc.scrollWidth - sc.clientWidth);
    sc.scrollTop = (1 - ny) * Math.max(0, sc.scrollHeight - sc.clientHeight);
  }

  function computePath(e) {
    const parent = e.n.p && nodes.get(e.n.p);
    e.path = parent ? parent.path + '/' + e.n.n : e.n.n;
    e.el.dataset.path = e.path;
  }

  function upsert(n) {
    let e = nodes.get(n.id);
    let old = e ? e.n : null;
    if (e && old.k !== n.k) {
      // Another control on the same object: drop the old decorations, keep the children.
      for (const part of ['bg', 'label', 'track', 'knob', 'input']) if (e[part]) { e[part].remove(); e[part] = null; }
      e.runs = null;
      old = null;
    }
    if (!e) {
      const el = document.createElement('div');
      el.dataset.id = n.id;
      e = { n, el, bg: null, label: null };
      nodes.set(n.id, e);
    }
    e.n = n;
    if (n.k === 'scroll') scrollers.add(e); else scrollers.delete(e);
    // Only what differs from the node as drawn is written to the element.
    const el = e.el;
    if (!old) el.className = 'node k-' + n.k;
    // Like the engine's raycast: a control, or an image or text that catches taps, blocks what is under it.
    const hit = n.k !== 'rect' && n.k !== 'image' && n.k !== 'text' ? true : (n.img !== undefined || n.t !== undefined) && !n.nohit;
    el.classList.toggle('hit', hit);
    el.classList.toggle('on', !!n.on);
    el.classList.toggle('fade', !!n.fade);
    el.classList.toggle('off', n.ia === false && n.k !== 'text');
    el.classList.toggle('panel', n.k === 'image' && n.r[2] >= 300 && n.r[3] >= 200);
    const r = n.r, was = old && old.r;
    if (!was || was[0] !== r[0]) el.style.left = r[0] + 'px';
    if (!was || was[1] !== r[1]) el.style.top = r[1] + 'px';
    if (!was || was[2] !== r[2]) el.style.width = r[2] + 'px';
    if (!was || was[3] !== r[3]) el.style.height = r[3] + 'px';
    if (!old || String(old.s) !== String(n.s)) {
      if (n.s) {
        el.style.transformOrigin = `${n.s[2] * 100}% ${(1 - n.s[3]) * 100}%`;
        el.style.transform = `scale(${n.s[0]}, ${n.s[1]})`;
      } else el.style.transform = '';
    }
    if (n.img) {
      const fresh = !e.bg;
      if (fresh) { e.bg = document.createElement('div'); e.bg.className = 'bg'; el.prepend(e.bg); }
      if (fresh || !old || old.img !== n.img) e.bg.style.backgroundColor = css(n.img);
    } else if (e.bg) { e.bg.remove(); e.bg = null; }
    if (n.k !== 'input') renderText(e, n, old);
    if (n.k === 'slider' && !e.dragging) renderSlider(e, n);
    if (n.k === 'input') renderInput(e, n);
    // A view that changed size is put back where the game holds it (the log at its newest line).
    if (n.k === 'scroll') e.scrollDirty = e.scrollDirty || !old || old.sq !== n.sq || String(old.r) !== String(r);
    // Place under the parent (a viewport scrolls its content).
    const parent = n.p ? nodes.get(n.p) : null;
    const container = parent ? parent.el : screenEl;
    const moved = el.parentNode !== container;
    if (moved) container.appendChild(el);
    if (!old || old.n !== n.n || old.p !== n.p) {
      computePath(e);
      for (const d of el.querySelectorAll('.node')) { const de = nodes.get(+d.dataset.id); if (de) computePath(de); }
    }
    // The container whose children may be out of order now, if any.
    return moved || !old || old.o !== n.o ? container : null;
  }

  function removeNode(id, keepChildren) {
    const e = nodes.get(id);
    if (!e) return;
    nodes.delete(id);
    scrollers.delete(e);
    if (keepChildren) {
      for (const c of Array.from(e.el.children)) if (c.classList.contains('node')) screenEl.appendChild(c);
    } else {
      for (const d of e.el.querySelectorAll('.node')) {
        scrollers.delete(nodes.get(+d.dataset.id));
        nodes.delete(+d.dataset.id);
      }
    }
    e.el.remove();
  }

  function sortChildren(container) {
    const kids = Array.from(container.children).filter((c) => c.classList.contains('node'));
    const sorted = kids.slice().sort((a, b) => nodes.get(+a.dataset.id).n.o - nodes.get(+b.dataset.id).n.o);
    if (!sorted.some((c, i) => c !== kids[i])) return;
    // Moving an element resets the scroll of every view inside it (the message log would jump
    // back to its oldest line): keep them where they were.
    const kept = Array.from(container.querySelectorAll('.scrolls'), (v) => [v, v.scrollLeft, v.scrollTop]);
    for (const c of sorted) container.appendChild(c);
    for (const [v, left, top] of kept) { v.scrollLeft = left; v.scrollTop = top; }
  }

  function apply(diff) {
    if (diff.canvas && (diff.canvas[0] !== canvasW || diff.canvas[1] !== canvasH)) {
      [canvasW, canvasH] = diff.canvas;
      fit();
      for (const e of scrollers) e.scrollDirty = true;  // their views take the new canvas's size
    }
    if (canvasH === wantedHeight) reveal();
    if (diff.full) {
      const keep = new Set(diff.nodes.map((n) => n.id));
      for (const id of Array.from(nodes.keys())) if (!keep.has(id)) removeNode(id, true);
    }
    for (const id of diff.removed || []) removeNode(id, false);
    const touched = new Set();
    for (const n of diff.nodes) touched.add(upsert(n));
    for (const c of touched) if (c) sortChildren(c);
    for (const e of scrollers) {
      const sc = scrollerOf(e);
      if (e.scrollEl && e.scrollEl !== sc) e.scrollEl.classList.remove('scrolls');
      e.scrollEl = sc;
      sc.classList.toggle('scrolls', true);
      if (e.scrollDirty) { applyScroll(e); e.scrollDirty = false; }
    }
    revision = diff.rev;
    document.body.dataset.rev = revision;
    if (diff.ended) showEnded();
  }

  function showEnded() {
    if (ended) return;
    ended = true;
    endedEl.classList.remove('hidden');
    bannerEl.classList.add('hidden');
    document.body.dataset.ended = '1';
    if (source) source.close();
    awaitNextRun();
  }
  // A program started again on this port (the token is kept in its data folder) takes the page
  // back into the game.
  function awaitNextRun() {
    setTimeout(() => {
      fetch('api/tree', { headers: { 'X-Tindrel-Token': token }, credentials: 'same-origin' })
        .then((r) => (r.ok ? r.json() : null))
        .then((tree) => {
          if (!tree || tree.ended) return awaitNextRun();
          ended = false;
          endedEl.classList.add('hidden');
          delete document.body.dataset.ended;
          connect();
        }, awaitNextRun);
    }, 2000);
  }

  // ---- Input ----
  // The nearest control that takes input: a bar that only shows a value (a slider that is not
  // interactable) passes the tap on to the control it sits in.
  const CONTROLS = '.node.k-button, .node.k-toggle, .node.k-slider';
  const hitOf = (target) => {
    let el = target.closest && target.closest(CONTROLS);
    while (el) {
      const e = nodes.get(+el.dataset.id);
      if (!e || e.n.k !== 'slider' || e.n.ia !== false) return el;
      el = el.parentElement && el.parentElement.closest(CONTROLS);
    }
    return null;
  };

  // A fingertip is wider than a small control: a tap that lands on no control goes to the nearest
  // control whose reach (its box grown to REACH CSS pixels each way around its middle) holds the
  // point, among those drawn above what the tap landed on (never one under a dialog) and not
  // scrolled out of their list. A tap on a control is that control's, however near another is.
  const REACH = 44;
  function controlAt(target, x, y) {
    const direct = hitOf(target);
    if (direct) return direct;
    const under = target.closest ? target.closest('.node') : null;
    let best = null, bestDistance = Infinity;
    for (const el of screenEl.querySelectorAll(CONTROLS)) {
      const e = nodes.get(+el.dataset.id);
      if (!e || e.n.ia === false) continue;
      if (under && !(under.compareDocumentPosition(el) & Node.DOCUMENT_POSITION_FOLLOWING)) continue;
      const r = el.getBoundingClientRect();
      if (!r.width || !r.height) continue;
      const w = Math.max(r.width, REACH), h = Math.max(r.height, REACH);
      if (Math.abs(x - (r.left + r.right) / 2) > w / 2 || Math.abs(y - (r.top + r.bottom) / 2) > h / 2) continue;
      let shown = true;
      for (let s = el.parentElement.closest('.scrolls'); s && shown; s = s.parentElement.closest('.scrolls')) {
        const v = s.getBoundingClientRect();
        shown = x >= v.left && x <= v.right && y >= v.top && y <= v.bottom;
      }
      if (!shown) continue;
      const dx = Math.max(r.left - x, 0, x - r.right), dy = Math.max(r.top - y, 0, y - r.bottom);
      if (dx * dx + dy * dy < bestDistance) { best = el; bestDistance = dx * dx + dy * dy; }
    }
    return best;
  }

  screenEl.addEventListener('pointerdown', (ev) => {
    const el = controlAt(ev.target, ev.clientX, ev.clientY);
    if (!el || ended) return;
    const e = nodes.get(+el.dataset.id);
    if (!e || e.n.ia === false) return;
    if (e.n.k === 'button') el.classList.add('pressed');
    if (e.n.k === 'slider') startDrag(e, ev);
  });
  const unpress = () => { for (const p of screenEl.querySelectorAll('.pressed')) p.classList.remove('pressed'); };
  window.addEventListener('pointerup', unpress);
  window.addEventListener('pointercancel', unpress);

  screenEl.addEventListener('click', (ev) => {
    const el = controlAt(ev.target, ev.clientX, ev.clientY);
    if (!el || ended) return;
    const e = nodes.get(+el.dataset.id);
    if (!e || e.n.ia === false) return;
    if (e.n.k === 'button') send({ type: 'click', id: e.n.id });
    else if (e.n.k === 'toggle') send({ type: 'toggle', id: e.n.id, on: !e.n.on });
  });

  function startDrag(e, ev) {
    const el = e.el;
    el.setPointerCapture(ev.pointerId);
    e.dragging = true;
    let pending = null, busy = false;
    const flush = () => {
      if (busy || pending === null) return;
      const v = pending;
      pending = null;
      busy = true;
      send({ type: 'slider', id: e.n.id, value: v }).then(() => { busy = false; flush(); });
    };
    const at = (x) => {
      const r = el.getBoundingClientRect();
      const f = r.width > 0 ? Math.min(1, Math.max(0, (x - r.left) / r.width)) : 0;
      let v = e.n.min + f * (e.n.max - e.n.min);
      if (e.n.whole) v = Math.round(v);
      sliderShow(e, v, e.n);
      pending = v;
      flush();
    };
    at(ev.clientX);
    const move = (m) => at(m.clientX);
    const up = () => {
      e.dragging = false;
      el.removeEventListener('pointermove', move);
      el.removeEventListener('pointerup', up);
      el.removeEventListener('pointercancel', up);
    };
    el.addEventListener('pointermove', move);
    el.addEventListener('pointerup', up);
    el.addEventListener('pointercancel', up);
  }

  // ---- Receiving diffs ----
  // The browser retries a broken stream by itself, but not one the server refused (503 when too
  // many pages are open, for a moment after quick reloads; 401 when the token is no longer good).
  // The page retries those itself with a short back-off, unless the token is no longer good.
  // Event ids are "<run>.<revision>": a program started again on this port sends the whole tree
  // to a page of its earlier run, and is told the page's screen again.
  let source = null, retries = 0, retryTimer = 0, lastId = '', run = '';
  function connect() {
    // From what the page already shows (0: the whole tree).
    source = new EventSource('api/events?since=' + encodeURIComponent(lastId || '0') +
      (token ? '&token=' + encodeURIComponent(token) : ''));
    source.addEventListener('diff', (m) => {
      hideBanner();
      retries = 0;
      const from = m.lastEventId.split('.')[0];
      if (run && from !== run) { reported = ''; fit(); }
      run = from;
      lastId = m.lastEventId;
      apply(JSON.parse(m.data));
    });
    source.addEventListener('open', () => { hideBanner(); retries = 0; });
    source.addEventListener('error', () => {
      if (ended) return;
      if (source.readyState !== EventSource.CLOSED) return showBanner('连接中断，正在重连…');
      source.close();
      fetch('api/tree?since=' + revision, { headers: { 'X-Tindrel-Token': token }, credentials: 'same-origin' })
        .then((r) => r.status === 401 ? 'gone' : 'retry', () => 'retry')
        .then((what) => {
          if (ended) return;
          if (what === 'gone') return showBanner('连接已断开，请重新打开程序给出的地址');
          showBanner('连接中断，正在重连…');
          clearTimeout(retryTimer);
          retryTimer = setTimeout(connect, Math.min(4000, 250 * 2 ** retries++));
        });
    });
  }
  // Only a banner on show is hidden: writing the class again on every diff is work for the browser.
  function hideBanner() { if (!bannerEl.classList.contains('hidden')) bannerEl.classList.add('hidden'); }
  function showBanner(text) {
    bannerEl.textContent = text;
    bannerEl.classList.remove('hidden');
  }
  connect();

  // For tests and the curious: read what is on screen.
  window.tindrel = {
    get revision() { return revision; },
    get ended() { return ended; },
    get canvas() { return [canvasW, canvasH]; },
    node(path) {
      for (const e of nodes.values()) if (e.path === path) return e.n;
      return null;
    },
    // The path of the control a tap at this point (CSS pixels in the window) goes to, or null.
    controlAt(x, y) {
      const target = document.elementFromPoint(x, y);
      const el = target && screenEl.contains(target) ? controlAt(target, x, y) : null;
      return el ? el.dataset.path || '' : null;
    },
  };
})();
