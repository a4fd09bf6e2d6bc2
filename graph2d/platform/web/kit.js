// The page's side of the browser backend (graph2d/platform/web): it makes an element for
// each widget the program creates, sets it as the program says, and queues what the user
// does. The program takes the queue when it processes messages and hands control back
// to the browser whenever it waits; nothing here ever calls into the module, so no
// handler runs but on the program's own stack.
"use strict";

var Kit = (() => {
  const K = {};

  // The widget kinds, as TWidgetKind numbers them.
  const WINDOW = 0, PANEL = 1, GROUP = 2, BUTTON = 3, EDIT = 4, LABEL = 5, CHECKBOX = 6, RADIO = 7,
    COMBO = 8, INDICATOR = 9, IMAGE = 10;
  // The queued input, as TEventKind numbers it.
  const CLICK = 1, TYPED = 2, LEFT = 3, CHOSEN = 4, MOUSEDOWN = 5, MOUSEMOVE = 6, MOUSELEAVE = 7,
    CLOSE = 8, SHORTCUT = 9, PLACED = 10;
  // A window's style, as TWindow::TStyle numbers it.
  const FRAMED = 0, TOOLTIP = 2;
  // How a framed window's designed frame (its outer rectangle less the client area, as
  // the program places it) is laid out: a title bar of 23 pixels, 4 on the other sides.
  const TITLE = 23, BORDER = 4;
  // The longest lesson the kit reads, and one byte more, so that it knows a longer one.
  const LESSON_BYTES = (1 << 20) + 1;

  const widgets = new Map();  // id -> the record of one widget
  const queue = [];
  let waiter = null;          // the program's wait that an event ends
  let zoom = 1, czech = false, title = "", ended = false;
  let activeWindow = 0;       // the window that takes the keyboard's chords
  let topLayer = 10;
  let desk = null;
  K.reply = "";               // the text the program reads next: a typed text, a chosen file
  K.mask = new Uint8Array(0); // the last text rendered for the plot

  // -- fonts: the one place where the forms' face names become the browser's ----------
  const FAMILIES = {
    "MS Sans Serif": '"Liberation Sans", Arial, sans-serif',
    "Times New Roman": '"Liberation Serif", "Times New Roman", serif',
    "MS Serif": '"Liberation Serif", "Times New Roman", serif',
    "Courier New": '"Liberation Mono", "Courier New", monospace',
    "Courier": '"Liberation Mono", "Courier New", monospace',
  };
  const family = (face) => FAMILIES[face] || FAMILIES["MS Sans Serif"];
  // The bitmap face had no size below 11 pixels: smaller requests got that one.
  const pixels = (face, px) => Math.max(px, face === "MS Sans Serif" ? 11 : 1);
  const cssFont = (face, px, italic, bold) =>
    `${italic ? "italic " : ""}${bold ? "bold " : ""}${pixels(face, px)}px ${family(face)}`;

  const colour = (rgb) => "#" + (rgb & 0xffffff).toString(16).padStart(6, "0");
  const words = (english, czechWords) => (czech ? czechWords : english);
  const el = (tag, className, parent) => {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (parent) parent.appendChild(e);
    return e;
  };

  // -- the queue ---------------------------------------------------------------------
  function setState(state) {
    if (!ended) document.body.dataset.state = state;
  }

  // Moves and drags come faster than a busy program takes them: a newer one replaces the
  // last one queued for the same widget.
  function post(event) {
    if (ended) return;
    const last = queue[queue.length - 1];
    if (last && last.id === event.id && last.kind === event.kind &&
        (event.kind === MOUSEMOVE || event.kind === PLACED || event.kind === TYPED)) {
      queue[queue.length - 1] = event;
    } else {
      queue.push(event);
    }
    setState("running");
    if (waiter) {
      const w = waiter;
      waiter = null;
      w();
    }
  }

  K.nextEvent = () => {
    const e = queue.shift();
    if (!e) return null;
    K.reply = e.text || "";
    return e;
  };

  K.idle = () => {
    if (queue.length === 0) setState("idle");
  };

  // -- waits ---------------------------------------------------------------------------
  // A task of its own at once, without the 4 ms that nested timers are held back.
  const channel = new MessageChannel();
  const tasks = [];
  channel.port1.onmessage = () => {
    const next = tasks.shift();
    if (next) next();
  };
  const nextTask = (f) => {
    tasks.push(f);
    channel.port2.postMessage(0);
  };

  let framePeriod = 1000 / 60, measuredRate = 0;
  K.refreshRate = () => measuredRate || 60;

  // The modes and answers of TWaitMode and TWaitEnd.
  K.wait = (mode, ms) => new Promise((resolve) => {
    if (mode === 3) return setTimeout(() => resolve(3), Math.max(0, ms));
    if (queue.length) return resolve(1);
    if (mode === 0) {
      // The browser's turn: back at its next task, or as soon as input comes.
      let done = false;
      const finish = (end) => {
        if (done) return;
        done = true;
        if (waiter === onEvent) waiter = null;
        resolve(end);
      };
      const onEvent = () => finish(1);
      waiter = onEvent;
      return nextTask(() => finish(0));
    }
    if (mode === 1) {
      waiter = () => resolve(1);
      return;
    }
    // Until a deadline: the frame nearest it ends the wait; a page that gets no frames
    // (a hidden tab) is woken by the clock.
    const deadline = performance.now() + ms;
    let done = false, frame = 0, timer = 0;
    const finish = (end) => {
      if (done) return;
      done = true;
      cancelAnimationFrame(frame);
      clearTimeout(timer);
      if (waiter === onEvent) waiter = null;
      resolve(end);
    };
    const onEvent = () => finish(1);
    const onFrame = () => {
      if (deadline - performance.now() <= framePeriod / 2) finish(2);
      else frame = requestAnimationFrame(onFrame);
    };
    waiter = onEvent;
    frame = requestAnimationFrame(onFrame);
    timer = setTimeout(() => finish(3), Math.max(0, ms) + 2 * framePeriod);
  });

  // The display's rate, from the intervals of a few frames at start.
  function measureRefresh() {
    const stamps = [];
    const step = (t) => {
      stamps.push(t);
      if (stamps.length < 13) return requestAnimationFrame(step);
      const gaps = stamps.slice(1).map((s, i) => s - stamps[i]).sort((a, b) => a - b);
      const median = gaps[gaps.length >> 1];
      if (!(median > 2 && median < 100)) return;
      const rate = 1000 / median;
      const common = [24, 25, 30, 48, 50, 60, 72, 75, 90, 100, 120, 144, 165, 240];
      const near = common.find((c) => Math.abs(rate - c) <= c * 0.04);
      measuredRate = near || Math.round(rate);
      framePeriod = 1000 / measuredRate;
    };
    requestAnimationFrame(step);
  }

  // -- the desk and its windows --------------------------------------------------------
  K.start = (programTitle, isCzech, factor) => {
    title = programTitle;
    czech = !!isCzech;
    zoom = Math.min(Math.max(factor | 0, 1), 8);
    document.documentElement.lang = czech ? "cs" : "en";
    desk.style.transform = zoom > 1 ? `scale(${zoom})` : "";
    document.body.classList.toggle("kit-zoomed", zoom > 1);
  };

  K.viewport = () => [Math.floor(window.innerWidth / zoom), Math.floor(window.innerHeight / zoom)];

  // The element that holds a widget's children: a window's client area, else the widget.
  const holder = (w) => (w ? w.client || w.node : desk);

  function windowOf(node) {
    const e = node && node.closest ? node.closest(".kit-window") : null;
    return e ? widgets.get(+e.dataset.kitId) : null;
  }

  function activate(w) {
    if (!w || w.style === TOOLTIP) return;
    if (activeWindow !== w.id) {
      const old = widgets.get(activeWindow);
      if (old) old.node.classList.remove("kit-active");
    }
    activeWindow = w.id;
    w.node.classList.add("kit-active");
    w.node.style.zIndex = ++topLayer;
  }

  // A window's geometry is its outer rectangle; the client area is inside its frame.
  function placeWindow(w) {
    const g = w.geometry, n = w.node;
    const framed = w.style === FRAMED;
    const left = framed ? BORDER : 0, top = framed ? TITLE : 0;
    const right = framed ? BORDER : 0, bottom = framed ? BORDER : 0;
    Object.assign(n.style, { left: g[0] + "px", top: g[1] + "px", width: g[2] + "px", height: g[3] + "px" });
    Object.assign(w.client.style, {
      left: left + "px",
      top: top + "px",
      width: Math.max(0, g[2] - left - right) + "px",
      height: Math.max(0, g[3] - top - bottom) + "px",
    });
  }

  function makeWindow(w, name) {
    const n = el("div", "kit-window", desk);
    n.dataset.form = name;
    n.dataset.caption = "";
    n.hidden = true;
    const bar = el("div", "kit-title", n);
    const caption = el("span", "kit-caption", bar);
    const close = el("button", "kit-close", bar);
    close.type = "button";
    close.tabIndex = -1;
    close.textContent = "\u00d7";
    close.title = "Close";
    w.client = el("div", "kit-client", n);
    w.caption = caption;
    w.node = n;
    w.style = FRAMED;
    w.shortcuts = "";
    w.focused = 0;  // the control that has the window's focus
    close.addEventListener("click", () => post({ kind: CLOSE, id: w.id }));
    close.addEventListener("pointerdown", (e) => e.stopPropagation());
    n.addEventListener("pointerdown", () => activate(w), true);
    dragByTitle(w, bar);
  }

  // A window moves by its title bar, in whole pixels of the forms; the program learns the
  // place, where its readout looks for room.
  function dragByTitle(w, bar) {
    let from = null;
    bar.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      from = { x: e.clientX, y: e.clientY, left: w.geometry[0], top: w.geometry[1] };
      bar.setPointerCapture(e.pointerId);
      e.preventDefault();
    });
    bar.addEventListener("pointermove", (e) => {
      if (!from) return;
      const left = Math.max(40 - w.geometry[2], from.left + Math.round((e.clientX - from.x) / zoom));
      const top = Math.max(0, from.top + Math.round((e.clientY - from.y) / zoom));
      if (left === w.geometry[0] && top === w.geometry[1]) return;
      w.geometry[0] = left;
      w.geometry[1] = top;
      placeWindow(w);
      post({ kind: PLACED, id: w.id, c: left, d: top });
    });
    const end = () => { from = null; };
    bar.addEventListener("pointerup", end);
    bar.addEventListener("pointercancel", end);
  }

  // -- controls --------------------------------------------------------------------------
  // Each window keeps the control that has its focus, as a desktop window does: a field
  // is left when another control of its window takes the focus, not when another window
  // or the page's background is clicked.
  function focusMoved(w) {
    const win = windowOf(w.node);
    if (!win || win.focused === w.id) return;
    const before = widgets.get(win.focused);
    win.focused = w.id;
    if (before && before.kind === EDIT) post({ kind: LEFT, id: before.id });
  }

  function makeControl(w, parent) {
    const into = holder(parent);
    let n;
    switch (w.kind) {
      case PANEL:
        n = el("div", "kit-panel", into);
        break;
      case GROUP:
        n = el("div", "kit-group", into);
        break;
      case BUTTON:
        n = el("button", "kit-button", into);
        n.type = "button";
        n.addEventListener("click", () => post({ kind: CLICK, id: w.id }));
        break;
      case EDIT:
        n = el("input", "kit-edit", into);
        n.type = "text";
        n.spellcheck = false;
        n.autocomplete = "off";
        n.addEventListener("input", () => post({ kind: TYPED, id: w.id, text: n.value }));
        break;
      case LABEL:
        n = el("div", "kit-label", into);
        w.text = el("span", "", n);
        break;
      case CHECKBOX:
      case RADIO: {
        n = el("label", "kit-check", into);
        w.input = el("input", "", n);
        w.input.type = w.kind === CHECKBOX ? "checkbox" : "radio";
        w.text = el("span", "", n);
        w.input.addEventListener("click", () => post({ kind: CLICK, id: w.id }));
        break;
      }
      case COMBO:
        n = el("select", "kit-combo", into);
        n.addEventListener("change", () => post({ kind: CHOSEN, id: w.id, a: n.selectedIndex - 1 }));
        break;
      case INDICATOR:
        n = el("div", "kit-indicator", into);
        n.addEventListener("click", () => post({ kind: CLICK, id: w.id }));
        break;
      case IMAGE:
        n = el("canvas", "kit-image", into);
        n.width = 0;
        n.height = 0;
        w.context = n.getContext("2d");
        listenToMouse(w, n);
        break;
      default:
        n = el("div", "", into);
    }
    w.node = n;
    // The controls that take the focus when clicked or tabbed to.
    const named = w.input || n;
    if ([BUTTON, EDIT, CHECKBOX, RADIO, COMBO].includes(w.kind)) {
      named.addEventListener("focus", () => focusMoved(w));
      named.addEventListener("pointerdown", () => focusMoved(w));
    }
  }

  // The pixel under the pointer, by the zoom's rule: any screen pixel of a magnified plot
  // pixel is that plot pixel.
  function pixelAt(canvas, e) {
    const r = canvas.getBoundingClientRect();
    if (!(r.width > 0 && r.height > 0)) return [0, 0];
    return [Math.floor((e.clientX - r.left) * canvas.width / r.width),
      Math.floor((e.clientY - r.top) * canvas.height / r.height)];
  }

  function listenToMouse(w, canvas) {
    canvas.addEventListener("mousedown", (e) => {
      const [x, y] = pixelAt(canvas, e);
      const shift = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
      post({ kind: MOUSEDOWN, id: w.id, a: e.button, b: shift, c: x, d: y });
      e.preventDefault();
    });
    canvas.addEventListener("mousemove", (e) => {
      const [x, y] = pixelAt(canvas, e);
      post({ kind: MOUSEMOVE, id: w.id, c: x, d: y });
    });
    canvas.addEventListener("mouseleave", () => post({ kind: MOUSELEAVE, id: w.id }));
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  }

  // -- what the program sets ---------------------------------------------------------------
  K.create = (id, kind, parentId, name) => {
    const w = { id, kind, geometry: [0, 0, 0, 0], align: 0, overhangs: false };
    widgets.set(id, w);
    if (kind === WINDOW) makeWindow(w, name);
    else makeControl(w, widgets.get(parentId));
    w.node.dataset.kitId = id;
    (w.input || w.node).dataset.name = name;
    if (kind === WINDOW) delete w.node.dataset.name;
  };

  K.destroy = (id) => {
    const w = widgets.get(id);
    if (!w) return;
    widgets.delete(id);
    w.node.remove();
    if (activeWindow === id) activeWindow = 0;
  };

  K.geometry = (id, left, top, width, height) => {
    const w = widgets.get(id);
    if (!w) return;
    w.geometry = [left, top, width, height];
    if (w.kind === WINDOW) return placeWindow(w);
    const s = w.node.style;
    // A label whose glyphs may overhang is larger by a margin and lays its text out inside it.
    const room = w.kind === LABEL && w.overhangs ? 8 : 0;
    s.left = left - room + "px";
    s.top = top - room + "px";
    s.width = width + 2 * room + "px";
    s.height = height + 2 * room + "px";
    s.padding = room ? room + "px" : "";
    if (w.kind === IMAGE && (w.node.width !== width || w.node.height !== height)) {
      w.node.width = width;
      w.node.height = height;
    }
  };

  K.font = (id, face, px, italic, bold) => {
    const w = widgets.get(id);
    if (!w) return;
    const target = w.kind === WINDOW ? w.client : w.node;
    target.style.font = cssFont(face, px, italic, bold);
  };

  K.text = (id, text) => {
    const w = widgets.get(id);
    if (!w) return;
    switch (w.kind) {
      case WINDOW:
        w.node.dataset.caption = text;
        w.caption.textContent = text;
        if (w.style === TOOLTIP) w.client.textContent = text;
        break;
      case EDIT:
        if (w.node.value !== text) w.node.value = text;
        break;
      case BUTTON:
        w.node.textContent = text;
        break;
      default:
        if (w.text) w.text.textContent = text;
    }
  };

  K.checked = (id, checked) => {
    const w = widgets.get(id);
    if (w && w.input) w.input.checked = !!checked;
  };

  K.items = (id, items, placeholder, editable) => {
    const w = widgets.get(id);
    if (!w || w.kind !== COMBO) return;
    const list = items.split("\x1f");
    list.pop();
    const select = w.node;
    select.textContent = "";
    const first = el("option", "", select);
    first.disabled = true;
    first.textContent = placeholder;
    for (const item of list) el("option", "", select).textContent = item;
    select.dataset.editable = editable ? "1" : "0";
  };

  K.current = (id, index) => {
    const w = widgets.get(id);
    if (w && w.kind === COMBO) w.node.selectedIndex = index >= 0 ? index + 1 : 0;
  };

  K.visible = (id, visible) => {
    const w = widgets.get(id);
    if (!w) return;
    const was = !w.node.hidden;
    w.node.hidden = !visible;
    if (w.kind !== WINDOW || was === !!visible) return;
    // A window shown comes to the front and takes the keyboard, as a desktop window does.
    if (visible) return activate(w);
    if (activeWindow === id) {
      let top = null;
      for (const o of widgets.values())
        if (o.kind === WINDOW && o.style !== TOOLTIP && !o.node.hidden &&
            (!top || +o.node.style.zIndex > +top.node.style.zIndex)) top = o;
      activeWindow = 0;
      if (top) activate(top);
    }
  };

  K.background = (id, rgb) => {
    const w = widgets.get(id);
    if (w && w.client) w.client.style.background = rgb < 0 ? "" : colour(rgb);
  };

  K.style = (id, style) => {
    const w = widgets.get(id);
    if (!w || w.kind !== WINDOW) return;
    w.style = style;
    w.node.classList.toggle("kit-frameless", style !== FRAMED);
    w.node.classList.toggle("kit-tooltip", style === TOOLTIP);
    if (style === TOOLTIP) w.client.textContent = w.node.dataset.caption;
    placeWindow(w);
  };

  K.align = (id, align, overhangs) => {
    const w = widgets.get(id);
    if (!w) return;
    w.overhangs = !!overhangs;
    w.node.style.justifyContent = ["flex-start", "flex-end", "center"][align] || "flex-start";
  };

  K.cursor = (id, cross) => {
    const w = widgets.get(id);
    if (w) w.node.style.cursor = cross ? "crosshair" : "";
  };

  K.shortcuts = (id, letters) => {
    const w = widgets.get(id);
    if (w) w.shortcuts = letters;
  };

  // A label's text, or a tool tip's caption with its margins of 3, 1, 3, 1 and its box,
  // measured in the element's own font.
  let measurer = null;
  K.naturalSize = (id) => {
    const w = widgets.get(id);
    if (!w) return [0, 0];
    if (!measurer) measurer = el("span", "kit-measure", document.body);
    // The longhands: a hidden element's computed shorthand is empty in some browsers.
    const font = getComputedStyle(w.kind === WINDOW ? w.client : w.node);
    for (const p of ["fontFamily", "fontSize", "fontStyle", "fontWeight"]) measurer.style[p] = font[p];
    measurer.textContent = w.kind === WINDOW ? w.node.dataset.caption : w.text.textContent;
    const width = measurer.offsetWidth, height = measurer.offsetHeight;
    return w.kind === WINDOW ? [width + 3 + 3 + 2, height + 1 + 1 + 2] : [width, height];
  };

  K.indicator = (id, rgb) => {
    const w = widgets.get(id);
    if (w) w.node.style.background = rgb < 0 ? "" : colour(rgb);
  };

  K.putImage = (id, rgba, width, height) => {
    const w = widgets.get(id);
    if (!w || !w.context || width <= 0 || height <= 0 || w.node.width <= 0 || w.node.height <= 0) return;
    const data = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4);
    w.context.putImageData(new ImageData(data, width, height), 0, 0);
  };

  // -- the keyboard: Ctrl and a letter go to the window that was clicked last ------------------
  function onKey(e) {
    if (!(e.ctrlKey || e.metaKey) || e.altKey || ended || document.querySelector("dialog[open]")) return;
    let letter = e.key && e.key.length === 1 ? e.key.toUpperCase() : "";
    if (!/^[A-Z]$/.test(letter) && /^Key[A-Z]$/.test(e.code)) letter = e.code.slice(3);
    const w = widgets.get(activeWindow);
    if (!letter || !w || w.node.hidden || !w.shortcuts.includes(letter)) return;
    e.preventDefault();
    if (!e.repeat) post({ kind: SHORTCUT, id: w.id, a: letter.charCodeAt(0) });
  }

  // -- boxes and dialogs ----------------------------------------------------------------------
  // A modal <dialog> with a caption; answers what closed it.
  function dialog(caption, build) {
    return new Promise((resolve) => {
      const d = el("dialog", "kit-dialog", document.body);
      d.dataset.caption = caption;
      el("div", "kit-dialog-title", d).textContent = caption;
      const body = el("div", "kit-dialog-body", d);
      const buttons = el("div", "kit-dialog-buttons", d);
      let answered = false;
      const answer = (value) => {
        if (answered) return;
        answered = true;
        d.close();
        d.remove();
        resolve(value);
      };
      const button = (text, value) => {
        const b = el("button", "", buttons);
        b.type = "button";
        b.textContent = text;
        b.addEventListener("click", () => answer(typeof value === "function" ? value() : value));
        return b;
      };
      const cancel = build(body, button, answer);
      d.addEventListener("cancel", (e) => {
        e.preventDefault();
        answer(cancel);
      });
      d.showModal();
      const first = d.querySelector("button");
      if (first) first.focus();
    });
  }

  K.messageBox = (caption, text) => dialog(caption, (body, button) => {
    body.classList.add("kit-error");
    el("p", "kit-dialog-text", body).textContent = text;
    button("OK", 0);
    return 0;
  });

  K.chooseColor = (rgb) => dialog(words("Select Color", "Vybrat barvu"), (body, button) => {
    const input = el("input", "kit-colour", body);
    input.type = "color";
    input.value = colour(rgb);
    button("OK", () => parseInt(input.value.slice(1), 16));
    button(words("Cancel", "Zrušit"), -1);
    return -1;
  });

  // The chosen file goes into the module's files under its own name, at most as long as
  // a lesson may be and a byte more.
  K.chooseFile = () => dialog(words("Open Lesson", "Otevřít lekci"), (body, button, answer) => {
    const input = el("input", "kit-file", body);
    input.type = "file";
    input.accept = ".lesson,text/plain";
    input.addEventListener("change", async () => {
      const file = input.files && input.files[0];
      if (!file) return;
      try {
        const bytes = new Uint8Array(await file.slice(0, LESSON_BYTES).arrayBuffer());
        K.reply = storeUpload(file.name, bytes);
        answer(1);
      } catch (error) {
        answer(0);
      }
    });
    button(words("Cancel", "Zrušit"), 0);
    return 0;
  });

  function storeUpload(name, bytes) {
    let base = String(name).replace(/[\/\\\0]/g, "_").slice(-200);
    if (base === "" || base === "." || base === "..") base = "lesson";
    const FS = Module.FS;
    const path = "/uploads/" + base;
    FS.writeFile(path, bytes);
    return path;
  }

  // -- files for the user: downloads, PNG, clipboard ---------------------------------------------
  function download(name, blob) {
    const url = URL.createObjectURL(blob);
    const a = el("a", "", document.body);
    a.href = url;
    a.download = name;
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    notice(words("Saved: ", "Uloženo: ") + name, 4000);
  }

  // Every file the program wrote into the download folder is offered and removed.
  K.offerDownloads = () => {
    const FS = Module.FS;
    if (!FS) return;
    let names = [];
    try {
      names = FS.readdir("/downloads");
    } catch (error) {
      return;
    }
    for (const name of names) {
      if (name === "." || name === "..") continue;
      const path = "/downloads/" + name;
      try {
        if (!FS.isFile(FS.stat(path).mode)) continue;
        const data = FS.readFile(path);
        FS.unlink(path);
        download(name, new Blob([data], { type: "application/octet-stream" }));
      } catch (error) {
        // A file that cannot be read is left as it is.
      }
    }
  };

  function pictureCanvas(rgba, width, height) {
    const c = document.createElement("canvas");
    c.width = width;
    c.height = height;
    c.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
    return c;
  }

  K.savePng = (rgba, width, height, name) => new Promise((resolve) => {
    try {
      pictureCanvas(rgba, width, height).toBlob((blob) => {
        if (blob) download(name, blob);
        resolve(blob ? 1 : 0);
      }, "image/png");
    } catch (error) {
      resolve(0);
    }
  });

  // Where the browser lets the page write images to the clipboard; a refusal is ignored.
  K.copyPicture = (rgba, width, height) => {
    try {
      if (!navigator.clipboard || !window.ClipboardItem) return;
      const c = pictureCanvas(rgba, width, height);
      const blob = new Promise((resolve) => c.toBlob(resolve, "image/png"));
      navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]).catch(() => {});
    } catch (error) {
      // No clipboard for images here.
    }
  };

  // -- text into the plot -------------------------------------------------------------------------
  let scratch = null;
  const metricsCache = new Map();
  function scratchContext(width, height) {
    if (!scratch) scratch = document.createElement("canvas");
    if (scratch.width < width) scratch.width = width;
    if (scratch.height < height) scratch.height = height;
    return scratch.getContext("2d", { willReadFrequently: true });
  }

  // The key of a face at a size, for the metrics and the masks.
  function fontKey(face, px) {
    return face + "/" + px;
  }

  // The font's line height, ascent and widest glyph, once per face and size.
  function fontMetrics(face, px) {
    const key = fontKey(face, px);
    let m = metricsCache.get(key);
    if (m) return m;
    const ctx = scratchContext(1, 1);
    ctx.font = cssFont(face, px, false, false);
    const probe = ctx.measureText("Hg");
    const size = pixels(face, px);
    const ascent = Math.round(probe.fontBoundingBoxAscent !== undefined ? probe.fontBoundingBoxAscent : 0.905 * size);
    const descent = Math.round(probe.fontBoundingBoxDescent !== undefined ? probe.fontBoundingBoxDescent : 0.212 * size);
    let widest = 0;
    for (const c of "WM@%&") widest = Math.max(widest, ctx.measureText(c).width);
    m = { ascent, height: ascent + descent, maxWidth: Math.ceil(widest) };
    metricsCache.set(key, m);
    return m;
  }

  function advance(text, face, px) {
    const ctx = scratchContext(1, 1);
    ctx.font = cssFont(face, px, false, false);
    return Math.round(ctx.measureText(text).width);
  }

  K.measureText = (text, face, px) => {
    const m = fontMetrics(face, px);
    return [advance(text, face, px), m.height, m.ascent, m.maxWidth];
  };

  // The glyphs on a transparent canvas with room around the box for overhangs; a pixel
  // covered at least half is ink. Answers the mask's size and where the box's corner is in it.
  // A plot redraws the same axis labels every time, and reading a canvas back is slow: the
  // masks are kept as the metrics are, but at most 2048 of them: the texts are many, where the
  // faces and sizes are few.
  const renderCache = new Map();
  K.renderText = (text, face, px) => {
    const key = fontKey(face, px) + "/" + text;
    let rendered = renderCache.get(key);
    if (!rendered) {
      if (renderCache.size >= 2048) renderCache.clear();
      rendered = renderMask(text, face, px);
      renderCache.set(key, rendered);
    }
    K.mask = rendered.mask;
    return rendered.box;
  };

  function renderMask(text, face, px) {
    const m = fontMetrics(face, px);
    const roomX = m.maxWidth, roomY = Math.ceil(m.height / 2);
    const width = Math.min(advance(text, face, px) + 2 * roomX, 16384), height = m.height + 2 * roomY;
    const ctx = scratchContext(width, height);
    ctx.clearRect(0, 0, width, height);
    ctx.font = cssFont(face, px, false, false);
    ctx.textBaseline = "alphabetic";
    ctx.fillStyle = "#000";
    ctx.fillText(text, roomX, roomY + m.ascent);
    const alpha = ctx.getImageData(0, 0, width, height).data;
    const mask = new Uint8Array(width * height);
    for (let i = 0; i < mask.length; ++i) mask[i] = alpha[4 * i + 3] >= 128 ? 1 : 0;
    return { mask, box: [width, height, roomX, roomY] };
  }

  // -- the sign that a press was not acted on --------------------------------------------------------
  let audio = null;
  K.beep = () => {
    try {
      audio = audio || new (window.AudioContext || window.webkitAudioContext)();
      const tone = audio.createOscillator(), gain = audio.createGain();
      tone.frequency.value = 880;
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.08);
    } catch (error) {
      // No sound here.
    }
  };

  // -- the page's own messages ---------------------------------------------------------------------------
  let noticeTimer = 0;
  function notice(text, lasting) {
    const n = document.getElementById("kit-notice");
    if (!n) return;
    n.textContent = text;
    n.hidden = false;
    clearTimeout(noticeTimer);
    if (lasting) noticeTimer = setTimeout(() => { n.hidden = true; }, lasting);
  }

  function endWith(text) {
    if (ended) return;
    ended = true;
    waiter = null;
    queue.length = 0;
    document.body.dataset.state = "ended";
    desk.hidden = true;
    for (const d of document.querySelectorAll("dialog")) d.remove();
    const box = document.getElementById("kit-ended");
    box.querySelector(".kit-ended-text").textContent = text;
    const again = box.querySelector("button");
    again.textContent = words("Start again", "Spustit znovu");
    again.onclick = () => location.reload();
    box.hidden = false;
    again.focus();
  }

  K.ended = () => endWith(words(`${title} has ended.`, `Program ${title} skončil.`));

  // -- start-up: the address's zoom and lesson, then the program ----------------------------------------
  // A lesson comes from this site only: a relative address, or one of the same origin.
  function lessonAddress(value) {
    let url;
    try {
      url = new URL(value, location.href);
    } catch (error) {
      return null;
    }
    if (url.origin !== location.origin || !/^https?:$/.test(url.protocol)) return null;
    return url;
  }

  // The lesson's path in the module's files: its path below the page's folder, else its name.
  function lessonPath(url) {
    const folder = location.pathname.replace(/[^/]*$/, "");
    let path = decodeURIComponent(url.pathname);
    path = path.startsWith(folder) ? path.slice(folder.length) : path.replace(/^.*\//, "");
    const parts = path.split("/").filter((p) => p && p !== "." && p !== "..");
    return parts.join("/").slice(-300) || "lesson.lesson";
  }

  async function fetchBounded(url) {
    const response = await fetch(url, { credentials: "same-origin" });
    if (!response.ok) return null;
    const chunks = [];
    let length = 0;
    const reader = response.body.getReader();
    while (length < LESSON_BYTES) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
    }
    reader.cancel().catch(() => {});
    const bytes = new Uint8Array(Math.min(length, LESSON_BYTES));
    let at = 0;
    for (const c of chunks) {
      const part = c.subarray(0, bytes.length - at);
      bytes.set(part, at);
      at += part.length;
      if (at >= bytes.length) break;
    }
    return bytes;
  }

  K.boot = async (program) => {
    desk = document.getElementById("kit-desk");
    document.body.dataset.state = "running";
    document.addEventListener("keydown", onKey, true);
    measureRefresh();
    const query = new URLSearchParams(location.search);
    const args = [];
    const z = query.get("zoom");
    if (z !== null) args.push("--zoom", z.slice(0, 20));
    let lesson = null;
    const asked = query.get("lesson");
    if (asked !== null) {
      const url = lessonAddress(asked);
      if (!url) {
        notice(words("The lesson must come from this site; starting without it: ",
          "Lekce musí být z tohoto webu; program začíná bez ní: ") + asked.slice(0, 200));
      } else {
        lesson = { path: lessonPath(url), bytes: null };
        try {
          lesson.bytes = await fetchBounded(url);
        } catch (error) {
          lesson.bytes = null;  // the kit names the file it cannot read
        }
        args.push("--lesson", lesson.path);
      }
    }
    window.Module = {
      arguments: args,
      preRun: [() => {
        const FS = Module.FS;
        FS.mkdir("/downloads");
        FS.mkdir("/uploads");
        FS.mkdir("/site");
        FS.chdir("/site");
        if (lesson && lesson.bytes) {
          const parts = lesson.path.split("/");
          let dir = "/site";
          for (const p of parts.slice(0, -1)) {
            dir += "/" + p;
            try { FS.mkdir(dir); } catch (error) { /* there already */ }
          }
          FS.writeFile("/site/" + lesson.path, lesson.bytes);
        }
      }],
      print: (text) => console.log(text),
      printErr: (text) => {
        console.warn(text);
        notice(text, 10000);
      },
      onAbort: () => endWith(words(`${program} stopped after an internal error.`,
        `Program ${program} skončil po vnitřní chybě.`)),
    };
    const script = document.createElement("script");
    script.src = program + ".js";
    script.onerror = () => endWith(words(`${program} could not be loaded.`, `Program ${program} se nepodařilo načíst.`));
    document.body.appendChild(script);
  };

  return K;
})();
