// The JavaScript half of the calls declared in WebBridge.h (em++ --js-library). They run in the
// module's scope, beside WebPage.js, which holds the page's state (Module.hatchmath*).
mergeInto(LibraryManager.library, {
  // [SECTION] Audio (WebAudioOutput)
  hm_audio_queued_seconds: function () {
    const audio = Module.hatchmathAudio;
    if (!audio || !audio.context || audio.context.state !== "running") return -1;
    return Math.max(0, audio.nextTime - audio.context.currentTime);
  },
  hm_audio_queue_block: function (samples, frames, rate) {
    const audio = Module.hatchmathAudio;
    const context = audio.context;
    const buffer = context.createBuffer(2, frames, rate);
    const left = buffer.getChannelData(0);
    const right = buffer.getChannelData(1);
    const base = samples >> 2;
    for (let i = 0; i < frames; ++i) {
      left[i] = HEAPF32[base + 2 * i];
      right[i] = HEAPF32[base + 2 * i + 1];
    }
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    // After a stall the queue has run dry: start again a little ahead, not in the past.
    const start = Math.max(audio.nextTime, context.currentTime + 0.01);
    source.start(start);
    audio.nextTime = start + frames / rate;
  },

  // [SECTION] Store (WebKeyValueStore)
  hm_store_entries_json: function () {
    const store = Module.hatchmathStore;
    const out = {};
    if (store && store.entries) store.entries.forEach((value, key) => { out[key] = value; });
    return hmNewUTF8(JSON.stringify(out));
  },
  // kind: 0 text, 1 integer, 2 delete the key, 3 delete everything.
  hm_store_write: function (kind, key, text, number) {
    const store = Module.hatchmathStore;
    if (!store) return;
    const name = kind === 3 ? "" : UTF8ToString(key);
    const value = kind === 0 ? ["s", UTF8ToString(text)] : kind === 1 ? ["i", number] : null;
    if (kind === 3) store.entries.clear();
    else if (value) store.entries.set(name, value);
    else store.entries.delete(name);
    if (!store.db) return;
    store.pending++;
    let tx;
    try {
      tx = store.db.transaction("kv", "readwrite", {durability: "strict"});
      const kv = tx.objectStore("kv");
      if (kind === 3) kv.clear();
      else if (value) kv.put(value, name);
      else kv.delete(name);
    } catch (e) {
      store.pending--;
      store.failed++;
      console.error("HatchMath: cannot write the store: " + e);
      return;
    }
    tx.oncomplete = () => {
      store.pending--;
      store.acked++;
    };
    tx.onabort = () => {
      store.pending--;
      store.failed++;
      console.error("HatchMath: a store write did not reach the disk: " + (tx.error || "aborted"));
    };
  },

  // [SECTION] Usage log (WebUsageLog): one line an entry in its own object store, oldest dropped
  // past the cap, so it never grows without bound.
  hm_usage_append: function (line, cap) {
    const store = Module.hatchmathStore;
    if (!store || !store.db || !store.db.objectStoreNames.contains("usage")) return;
    try {
      const tx = store.db.transaction("usage", "readwrite");
      const usage = tx.objectStore("usage");
      usage.add(UTF8ToString(line));
      const count = usage.count();
      count.onsuccess = () => {
        let extra = count.result - cap;
        if (extra <= 0) return;
        const cursor = usage.openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c || extra-- <= 0) return;
          c.delete();
          c.continue();
        };
      };
      tx.onabort = () => console.warn("HatchMath: a usage line was not kept: " + (tx.error || "aborted"));
    } catch (e) {
      console.warn("HatchMath: a usage line was not kept: " + e);
    }
  },
  hm_utc_now_iso: function () {
    return hmNewUTF8(new Date().toISOString().replace(/\.\d{3}Z$/, "Z"));
  },

  // [SECTION] Share (WebShare): the browser's share sheet with the picture where it can take files,
  // else the picture as a download. Answers through hm_web_share_done(id, result, target).
  hm_share_file: function (id, path, subject, text) {
    const name = UTF8ToString(path);
    const title = UTF8ToString(subject);
    const body = UTF8ToString(text);
    const answer = (result, target) => {
      if (Module.calledRun) Module.ccall("hm_web_share_done", null, ["number", "string", "string"], [id, result, target]);
    };
    let bytes;
    try {
      bytes = FS.readFile(name);
    } catch (e) {
      answer("failed: " + e, "");
      return;
    }
    const base = name.substring(name.lastIndexOf("/") + 1);
    const file = new File([bytes], base, {type: "image/png"});
    if (navigator.canShare && navigator.share && navigator.canShare({files: [file]})) {
      navigator.share({files: [file], title: title, text: body}).then(
        () => answer("shared", "share sheet"),
        (e) => answer(e && e.name === "AbortError" ? "cancelled" : "failed: " + e, "share sheet"));
      return;
    }
    const url = URL.createObjectURL(file);
    const link = document.createElement("a");
    link.href = url;
    link.download = base;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    answer("saved", "download " + base);
  },

  // [SECTION] Device (WebDevice)
  hm_browser_language: function () {
    return hmNewUTF8((navigator.languages && navigator.languages[0]) || navigator.language || "");
  },
  // A new tab with no way back to this page. With noopener the browser answers null whether or
  // not the tab opened, so only a thrown error tells of a failure.
  hm_open_tab: function (url) {
    try {
      window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
      return 1;
    } catch (e) {
      return 0;
    }
  },
  hm_page_quit: function () {
    Module.hatchmathPage.quit();
  },

  // [SECTION] Page (WebPage and the entry point)
  hm_page_text_input: function (on, x, y, w, h) {
    if (Module.hatchmathPage) Module.hatchmathPage.textInput(!!on, x, y, w, h);
  },
  hm_page_option: function (name) {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return value === null ? 0 : hmNewUTF8(value);
  },
  hm_page_fail: function (message) {
    const text = UTF8ToString(message);
    console.error("HatchMath: " + text);
    if (Module.hatchmathFail) Module.hatchmathFail(text);
  },
  // The game's log at its own level: an error line is a console error.
  hm_console: function (error, text, length) {
    const line = "HatchMath: " + UTF8ToString(text, length);
    if (error) console.error(line);
    else console.log(line);
  },
  // Moments of the start (main entered, first frame shown) for the start-up figures.
  hm_performance_mark: function (name) {
    performance.mark(UTF8ToString(name));
  },
});
