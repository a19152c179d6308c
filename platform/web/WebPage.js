// The page side of platform/web, run before the module starts (em++ --pre-js). It reads the store
// out of IndexedDB before main, turns DOM events into the hm_web_* calls of WebPage.cpp, keeps the
// hidden text field for the platform keyboard, and starts Web Audio on the first gesture, when
// browsers allow it.

// [SECTION] Store: every entry is read before main runs, so the game's reads never wait.
Module.hatchmathStore = {entries: new Map(), db: null, pending: 0, acked: 0, failed: 0};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const store = Module.hatchmathStore;
  addRunDependency("hatchmath-store");
  const done = () => removeRunDependency("hatchmath-store");
  const inMemory = (why) => {
    console.warn("HatchMath: progress is kept for this visit only: " + why);
    done();
  };
  if (!self.indexedDB) return inMemory("this browser has no IndexedDB");
  let request;
  try {
    request = indexedDB.open("hatchmath", 2);
  } catch (e) {
    return inMemory(e);
  }
  request.onupgradeneeded = () => {
    // Version 2 added the usage log; a database from version 1 keeps its settings.
    const db = request.result;
    if (!db.objectStoreNames.contains("kv")) db.createObjectStore("kv");
    if (!db.objectStoreNames.contains("usage")) db.createObjectStore("usage", {autoIncrement: true});
  };
  request.onerror = () => inMemory(request.error);
  request.onblocked = () => inMemory("the database is held by an older page");
  request.onsuccess = () => {
    const db = request.result;
    const tx = db.transaction("kv", "readonly");
    const cursor = tx.objectStore("kv").openCursor();
    cursor.onsuccess = () => {
      const c = cursor.result;
      if (c) {
        store.entries.set(String(c.key), c.value);
        c.continue();
      }
    };
    tx.oncomplete = () => {
      store.db = db;
      done();
    };
    tx.onerror = () => inMemory(tx.error);
  };
  // Without it the browser may clear the database under storage pressure.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
});

// [SECTION] Input: the primary pointer, the back request and the text field.
Module.hatchmathPage = (function () {
  const canvas = Module.canvas;
  const ready = () => Module.calledRun && !Module.hatchmathStopped;
  let primary = null;

  function toPixels(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * (canvas.width / r.width), (e.clientY - r.top) * (canvas.height / r.height)];
  }
  // The game's loop sleeps while nothing moves: whatever it must see wakes it.
  function wake() {
    if (ready()) Module._hm_web_wake();
  }
  function pointer(phase, e) {
    if (!ready()) return;
    const [x, y] = toPixels(e);
    Module._hm_web_pointer(phase, x, y);
    wake();
  }
  function key(code) {
    if (!ready()) return;
    Module._hm_web_key(code);
    wake();
  }

  canvas.addEventListener("pointerdown", (e) => {
    startAudio();
    // One pointer, as on the desktop: further fingers are ignored until the first lifts.
    if (!e.isPrimary || primary !== null || e.button > 0) return;
    primary = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    pointer(0, e);
    e.preventDefault();
  });
  canvas.addEventListener("pointermove", (e) => {
    if (e.pointerId === primary || (primary === null && e.pointerType === "mouse")) pointer(1, e);
  });
  const lift = (phase) => (e) => {
    if (e.pointerId !== primary) return;
    primary = null;
    pointer(phase, e);
  };
  canvas.addEventListener("pointerup", lift(2));
  canvas.addEventListener("pointercancel", lift(3));
  canvas.addEventListener("lostpointercapture", lift(3));
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // Without this a lost WebGL context (the GPU process restarted, memory pressure) never returns;
  // with it the backend uploads everything again once it is back.
  canvas.addEventListener("webglcontextlost", (e) => e.preventDefault());
  canvas.addEventListener("webglcontextrestored", wake);
  window.addEventListener("resize", wake);
  document.addEventListener("visibilitychange", wake);
  window.addEventListener("blur", () => {
    if (primary !== null && ready()) {
      Module._hm_web_pointer(3, 0, 0);
      wake();
    }
    primary = null;
  });

  // The browser's back is the game's back: a guard entry in the history catches it, and is put
  // back each time so the next back is caught too.
  let leaving = false;
  history.pushState({hatchmath: true}, "");
  window.addEventListener("popstate", () => {
    if (leaving) return;
    history.pushState({hatchmath: true}, "");
    key(1);
  });
  window.addEventListener("keydown", (e) => {
    startAudio();
    if (e.target === field && (e.isComposing || e.keyCode === 229)) return;
    if (e.key === "Escape") {
      if (!e.repeat) key(1);
      e.preventDefault();
    } else if (e.target === field && e.key === "Backspace") {
      key(2);
      e.preventDefault();
    } else if (e.target === field && e.key === "Enter") {
      if (!e.repeat) key(3);
      e.preventDefault();
    }
  });

  // The platform keyboard and input method need a real editable element with the focus.
  const field = document.createElement("input");
  field.type = "text";
  field.autocomplete = "off";
  field.setAttribute("autocapitalize", "off");
  field.setAttribute("aria-label", "name");
  field.style.cssText =
    "position:fixed;opacity:0;border:0;padding:0;margin:0;background:transparent;color:transparent;" +
    "caret-color:transparent;font-size:16px;left:0;top:0;width:1px;height:1px;pointer-events:none";
  document.body.appendChild(field);
  const send = (name, text, cursor) => {
    if (!ready()) return;
    Module.ccall(name, null, ["string", "number"], [text, cursor || 0]);
    wake();
  };
  field.addEventListener("compositionupdate", (e) => send("hm_web_editing", e.data || "", (e.data || "").length));
  field.addEventListener("compositionend", (e) => {
    send("hm_web_editing", "", 0);
    if (e.data) send("hm_web_text", e.data);
    field.value = "";
  });
  field.addEventListener("input", (e) => {
    if (e.isComposing) return;
    if (e.data && e.inputType === "insertText") send("hm_web_text", e.data);
    else if (e.inputType === "deleteContentBackward") key(2);
    field.value = "";
  });

  function textInput(on, x, y, w, h) {
    if (!on) {
      field.blur();
      return;
    }
    const r = canvas.getBoundingClientRect();
    field.style.left = r.left + x + "px";
    field.style.top = r.top + y + "px";
    field.style.width = Math.max(1, w) + "px";
    field.style.height = Math.max(1, h) + "px";
    if (document.activeElement !== field) field.focus({preventScroll: true});
  }

  // [SECTION] Audio: a context may only start from a gesture; the game's loop feeds it.
  const audio = {context: null, nextTime: 0};
  Module.hatchmathAudio = audio;
  function startAudio() {
    if (audio.context) {
      if (audio.context.state === "suspended") audio.context.resume().catch(() => {});
      return;
    }
    const Context = self.AudioContext || self.webkitAudioContext;
    if (!Context) return;
    try {
      audio.context = new Context({sampleRate: 48000, latencyHint: "interactive"});
    } catch (e) {
      audio.context = new Context();
    }
    audio.nextTime = 0;
  }
  document.addEventListener("visibilitychange", () => {
    if (!audio.context) return;
    if (document.hidden) audio.context.suspend().catch(() => {});
    else audio.context.resume().catch(() => {});
  });

  function quit() {
    // An installed app closes; a tab goes back to where it came from.
    leaving = true;
    Module.hatchmathStopped = true;
    window.close();
    history.go(-2);
  }

  return {textInput, quit, field};
})();

// A copy of a JS text in the module's heap, for EM_JS functions that return text (the caller frees
// it); this emscripten has no helper of its own for that.
function hmNewUTF8(text) {
  const size = lengthBytesUTF8(text) + 1;
  const pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
}
