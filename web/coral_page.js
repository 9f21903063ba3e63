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

  // --- Text for the game's fields from a phone's on-screen keyboard. ---
  // A phone shows its keyboard only for a focused input element: while a field of the game has the keyboard
  // the hidden one is focused, and what it takes (typed text, an input method's composition) goes to the
  // game. A desktop's keys reach the game through SDL's own key events, so the element forwards only what
  // comes without a key of its own (key code 229: a virtual keyboard or an input method).
  const textInput = document.getElementById("text-input");
  let textWanted = false;
  let fromKeyboard = false;
  const call = (name, text) => Module.ccall(name, null, ["string"], [text]);
  function focusText() {
    if (textWanted && document.activeElement !== textInput) textInput.focus({ preventScroll: true });
  }
  textInput.addEventListener("keydown", (e) => {
    fromKeyboard = e.keyCode !== 229 && e.key !== "Unidentified";
    if (!fromKeyboard && e.key === "Backspace") Module.ccall("coral_backspace", null, [], []);
  });
  textInput.addEventListener("compositionupdate", (e) => call("coral_composition", e.data || ""));
  textInput.addEventListener("compositionend", (e) => {
    call("coral_composition", "");
    if (e.data) call("coral_typed_text", e.data);
    textInput.value = "";
  });
  textInput.addEventListener("input", (e) => {
    if (e.isComposing) return;
    if (!fromKeyboard) {
      if (e.inputType === "deleteContentBackward") Module.ccall("coral_backspace", null, [], []);
      else if (e.data) call("coral_typed_text", e.data);
    }
    fromKeyboard = false;
    textInput.value = "";
  });
  // Browsers bring up the keyboard only from a touch: the touch that ends on the field focuses it again.
  canvas.addEventListener("touchend", focusText);
  canvas.addEventListener("mouseup", focusText);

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

  // --- The files. ---
  async function start() {
    let sizes = {};
    try {
      sizes = await (await fetch("coral_files.json")).json();
    } catch (e) {
      console.warn("coral: no file sizes for the loading bar: " + e);
    }
    // The WebAssembly compiles while it arrives; the data file comes through the game's own loader, which
    // tells its progress. The bar counts both, the WebAssembly whole once compiled.
    const expected = (sizes["coral.wasm"] || 0) + (sizes["coral.data"] || 0);
    let wasmDone = 0, dataDone = 0;
    const progress = () => {
      if (expected > 0) bar.style.width = Math.min(100, (100 * (wasmDone + dataDone)) / expected).toFixed(1) + "%";
    };
    const compiled = (WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(fetch("coral.wasm"))
      : fetch("coral.wasm").then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b))
    ).then((module) => {
      wasmDone = sizes["coral.wasm"] || 0;
      progress();
      return module;
    });

    window.Module = {
      canvas: canvas,
      arguments: ["--data-dir", dataFolder, "--host", "sim", "--host-address", location.search.replace(/^\?/, "")],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      // "Downloading data... (received/total)"
      setStatus: (text) => {
        const m = /\((\d+)\/(\d+)\)/.exec(text || "");
        if (m) {
          dataDone = Number(m[1]);
          progress();
        }
      },
      instantiateWasm: (imports, done) => {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => done(instance, module)))
          .catch((e) => say("The game cannot start in this browser: " + e));
        return {};
      },
      preRun: [() => {
        // "#launch-times" after the address logs how long the launch takes to reach each of its steps.
        if (location.hash === "#launch-times") Module.ENV.CORAL_LAUNCH_TIMES = "1";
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
      coralTextInput: (wanted) => {
        textWanted = wanted;
        if (wanted) focusText();
        else if (document.activeElement === textInput) textInput.blur();
      },
      coralFlushCount: () => flushes,
      coralStorageIdle: () => !syncing && !syncAgain,
      // The last frames' work in milliseconds, for the benchmark of a drag (tools/bench_web.js).
      coralFrameMs: [],
      coralFrameTime: (ms) => {
        const times = Module.coralFrameMs;
        times.push(ms);
        if (times.length > 600) times.shift();
      },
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
