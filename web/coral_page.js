// The page around the game: loads its files with a progress bar, keeps its data folder in IndexedDB, hands
// it the simulated host's scenario from the address, and keeps the browser from scrolling or zooming under
// a finger. The game itself (coral.js, coral.wasm, coral.data) is the desktop's program built for the web.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = document.getElementById("loading-bar");
  const message = document.getElementById("message");
  const dataFolder = "/data";

  function say(text) {
    message.textContent = text;
  }

  // --- Touch and gestures: the canvas takes every finger; the page never pans, zooms or shows a menu. ---
  const stop = (e) => { if (e.cancelable) e.preventDefault(); };
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
    canvas.addEventListener(type, stop, { passive: false });
  }
  document.addEventListener("gesturestart", stop, { passive: false });
  document.addEventListener("contextmenu", stop);
  document.addEventListener("dblclick", stop, { passive: false });

  // --- The data folder in IndexedDB. ---
  // A flush asked while one runs is remembered and runs when that one ends, so the last state always lands.
  let syncing = false;
  let syncAgain = false;
  let flushes = 0;
  function flushStorage() {
    if (!window.Module || !Module.FS) return;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      flushes++;
      if (err) console.error("coral: the saved game could not be written to the browser's storage: " + err);
      if (syncAgain) {
        syncAgain = false;
        flushStorage();
      }
    });
  }
  // A hidden page may be closed or killed without another word.
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") flushStorage(); });
  window.addEventListener("pagehide", flushStorage);
  // Without persistent storage the browser may evict the saved game under storage pressure.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((granted) => {
      console.log("coral: persistent storage " + (granted ? "granted" : "not granted (the browser may evict the saved game)"));
    });
  }

  // --- The files, fetched with progress. ---
  async function fetchWithProgress(url, onBytes) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ": " + response.status + " " + response.statusText);
    if (!response.body || !response.body.getReader) {
      const whole = await response.arrayBuffer();
      onBytes(whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.byteLength;
      onBytes(value.byteLength);
    }
    const all = new Uint8Array(length);
    let at = 0;
    for (const p of parts) {
      all.set(p, at);
      at += p.byteLength;
    }
    return all.buffer;
  }

  async function start() {
    let sizes = {};
    try {
      sizes = await (await fetch("coral_files.json")).json();
    } catch (e) {
      console.warn("coral: no file sizes for the loading bar: " + e);
    }
    const expected = (sizes["coral.wasm"] || 0) + (sizes["coral.data"] || 0);
    let received = 0;
    const progress = (n) => {
      received += n;
      if (expected > 0) bar.style.width = Math.min(100, (100 * received) / expected).toFixed(1) + "%";
    };
    const [wasm, data] = await Promise.all([fetchWithProgress("coral.wasm", progress), fetchWithProgress("coral.data", progress)]);

    window.Module = {
      canvas: canvas,
      arguments: ["--data-dir", dataFolder, "--host", "sim", "--host-address", location.search.replace(/^\?/, "")],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      getPreloadedPackage: () => data,
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(wasm, imports).then((r) => done(r.instance, r.module),
          (e) => say("The game cannot start in this browser: " + e));
        return {};
      },
      preRun: [() => {
        // The saved game is read from IndexedDB before the game starts.
        Module.FS.mkdir(dataFolder);
        Module.FS.mount(Module.IDBFS, {}, dataFolder);
        Module.addRunDependency("saved-game");
        Module.FS.syncfs(true, (err) => {
          if (err) console.error("coral: the saved game could not be read from the browser's storage: " + err);
          Module.removeRunDependency("saved-game");
        });
      }],
      coralFlushStorage: flushStorage,
      coralFlushCount: () => flushes,
      coralStorageIdle: () => !syncing && !syncAgain,
      coralFirstFrame: () => {
        performance.mark("coral-first-frame");
        loading.classList.add("done");
      },
      coralExit: (status) => {
        say(status === 0 ? "The game has ended. Reload the page to play again."
                         : "The game stopped (status " + status + "); see the browser's console.");
      },
      onAbort: (what) => say("The game stopped: " + what),
    };
    const script = document.createElement("script");
    script.src = "coral.js";
    script.onerror = () => say("coral.js could not be loaded.");
    document.body.appendChild(script);
  }

  start().catch((e) => {
    console.error(e);
    say("The game's files could not be loaded: " + e.message);
  });
})();
