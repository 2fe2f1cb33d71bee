// The Kestovar page: the program's world code in a WebAssembly module (with
// SIMD where the browser has it), shown on a canvas and driven as the
// program's view drives it.
'use strict';

(() => {
  const kWorldSize = 512;
  const kRepaintPeriod = 100; // ms, the view's timer
  const kMaxLinkLength = 4000; // characters of RLE a link may carry
  const kPatternExtensions = ['.rle', '.cells', '.lif', '.life', '.txt'];

  // A module of one function returning a v128: valid only where the browser has SIMD.
  const kSimdProbe = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
    10, 8, 1, 6, 0, 65, 0, 253, 15, 11]);

  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const useSimd = params.get('simd') !== '0' && WebAssembly.validate(kSimdProbe);

  let m = null; // the module
  let title = 'Untitled';
  let mode = 'timer';
  let timer = 0;
  let frameRequest = 0;
  const canvas = $('picture');
  const context = canvas.getContext('2d');
  const source = document.createElement('canvas');
  source.width = kWorldSize;
  source.height = kWorldSize;
  const sourceContext = source.getContext('2d');

  // --- the module's calls ---------------------------------------------------

  function putInput(bytes) {
    const at = m._kv_input(bytes.length);
    m.HEAPU8.set(bytes, at);
  }

  function output(length) {
    return m.HEAPU8.slice(m._kv_output(), m._kv_output() + length);
  }

  function outputText(length) {
    return new TextDecoder().decode(output(length));
  }

  function withString(text, use) {
    const size = m.lengthBytesUTF8(text) + 1;
    const at = m._malloc(size);
    try {
      m.stringToUTF8(text, at, size);
      return use(at);
    } finally {
      m._free(at);
    }
  }

  // --- painting ------------------------------------------------------------

  function zoom() {
    return m._kv_zoom();
  }

  function sizeCanvas() {
    const side = kWorldSize * zoom();
    if (canvas.width !== side) {
      canvas.width = side;
      canvas.height = side;
    }
  }

  // The picture of the world as it stands, magnified pixel for pixel. Only
  // the part in sight of the view is drawn, as a window's clipping limits
  // what a paint changes; scrolling draws what comes into sight.
  function draw() {
    sizeCanvas();
    const z = zoom();
    const view = $('view');
    const left = Math.min(kWorldSize, Math.floor(view.scrollLeft / z));
    const top = Math.min(kWorldSize, Math.floor(view.scrollTop / z));
    const width = Math.min(kWorldSize, Math.ceil((view.scrollLeft + view.clientWidth) / z)) - left;
    const height = Math.min(kWorldSize, Math.ceil((view.scrollTop + view.clientHeight) / z)) - top;
    if (width <= 0 || height <= 0)
      return;
    const pixels = new Uint8ClampedArray(m.HEAPU8.buffer, m._kv_render(), 4 * kWorldSize * kWorldSize);
    sourceContext.putImageData(new ImageData(pixels, kWorldSize, kWorldSize), 0, 0, left, top, width, height);
    context.imageSmoothingEnabled = false;
    context.drawImage(source, left, top, width, height, left * z, top * z, width * z, height * z);
  }

  // A paint of the view: the picture shows the world, which then advances one
  // generation. A paused page only shows it.
  function paint() {
    draw();
    if (mode !== 'paused')
      m._kv_step(1);
    updateCommands();
  }

  // --- the commands' states and the status bar -------------------------------

  function updateCommands() {
    const z = zoom();
    for (const button of document.querySelectorAll('button.zoom'))
      button.setAttribute('aria-pressed', String(Number(button.dataset.zoom) === z));
    const infinite = m._kv_infinite() !== 0;
    $('infinite').setAttribute('aria-pressed', String(infinite));
    $('lifetime-up').disabled = !m._kv_can_lifetime_up();
    $('lifetime-down').disabled = !m._kv_can_lifetime_down();
    $('step').disabled = mode !== 'paused';
    $('lifetime').textContent = infinite ? 'Время жизни клетки - бесконечно'
      : `Время жизни клетки L = ${m._kv_lifetime()}`;
    $('years').textContent = `Прошло лет - ${m._kv_years()}`;
  }

  function setTitle(name) {
    title = name;
    document.title = `${name} - Kestovar`;
  }

  function stem() {
    return title.replace(/\.[^.]*$/, '') || 'Untitled';
  }

  // --- running ---------------------------------------------------------------

  // "As fast as it can": the world steps in slices of a few milliseconds, one
  // task after another, and the browser draws between them; the picture is
  // drawn once a display frame.
  const kSliceMs = 5;
  const fast = {
    channel: new MessageChannel(),
    running: false,
    chain: 0, // the slices of an earlier start stop
    batch: 1,
    generations: 0,
    since: 0,
  };

  function fastSlice(e) {
    if (!fast.running || e.data !== fast.chain)
      return;
    const start = performance.now();
    let now = start;
    while (now - start < kSliceMs) {
      m._kv_step(fast.batch);
      const after = performance.now();
      fast.generations += fast.batch;
      // Batches of about a millisecond keep the clock reads few.
      if (after - now < 0.5)
        fast.batch *= 2;
      else if (after - now > 2 && fast.batch > 1)
        fast.batch >>= 1;
      now = after;
    }
    fast.channel.port2.postMessage(fast.chain);
  }
  fast.channel.port1.onmessage = fastSlice;

  function fastFrame(now) {
    frameRequest = requestAnimationFrame(fastFrame);
    draw();
    if (now - fast.since >= 1000) {
      $('rate').textContent = `${Math.round(fast.generations * 1000 / (now - fast.since))} generations a second`;
      fast.generations = 0;
      fast.since = now;
    }
    updateCommands();
  }

  function setMode(next) {
    mode = next;
    $('mode').value = next;
    clearInterval(timer);
    cancelAnimationFrame(frameRequest);
    fast.running = false;
    timer = 0;
    frameRequest = 0;
    $('rate').textContent = '';
    if (next === 'timer') {
      timer = setInterval(paint, kRepaintPeriod);
    } else if (next === 'fast') {
      fast.generations = 0;
      fast.since = performance.now();
      fast.running = true;
      frameRequest = requestAnimationFrame(fastFrame);
      fast.channel.port2.postMessage(++fast.chain);
    }
    updateCommands();
  }

  // --- messages --------------------------------------------------------------

  function showMessage(text, link) {
    $('dialog-text').textContent = text;
    const field = $('dialog-link');
    field.hidden = link === undefined;
    field.value = link ?? '';
    const dialog = $('dialog');
    if (!dialog.open)
      dialog.showModal();
    if (link !== undefined)
      field.select();
  }

  // --- files -----------------------------------------------------------------

  function download(bytes, name, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function isPattern(name) {
    const lower = name.toLowerCase();
    return kPatternExtensions.some((ext) => lower.endsWith(ext));
  }

  // Opens a world file as the program does; a refused file leaves the world as it was.
  function openWorld(bytes, name) {
    putInput(bytes);
    const length = m._kv_open();
    if (length > 0) {
      showMessage(outputText(length));
      return false;
    }
    setTitle(name);
    draw();
    updateCommands();
    return true;
  }

  function importPattern(bytes, name, place) {
    putInput(bytes);
    const length = withString(name, (at) =>
      m._kv_import(at, place ? 0 : 1, place ? place[0] : 0, place ? place[1] : 0));
    if (length > 0) {
      showMessage(outputText(length));
      return false;
    }
    setTitle('Untitled');
    draw();
    updateCommands();
    return true;
  }

  // How many files are being read; the body's data-reading says it, so that
  // whoever drives the page can wait until a file has been taken.
  let reading = 0;

  async function takeFile(file) {
    document.body.dataset.reading = String(++reading);
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      return isPattern(file.name) ? importPattern(bytes, file.name) : openWorld(bytes, file.name);
    } finally {
      document.body.dataset.reading = String(--reading);
    }
  }

  function save() {
    const length = m._kv_save();
    if (length === 0) {
      showMessage('Failed to save document.');
      return;
    }
    download(output(length), /\.kvr$/i.test(title) ? title : `${title}.kvr`, 'application/octet-stream');
  }

  function exportPng() {
    const length = m._kv_export_png(zoom());
    if (length === 0) {
      showMessage('The picture could not be encoded.');
      return;
    }
    download(output(length), `${stem()}.png`, 'image/png');
  }

  function exportRle() {
    download(output(m._kv_export_rle()), `${stem()}.rle`, 'text/plain');
  }

  // --- links -----------------------------------------------------------------

  // #rle=PATTERN&at=COLUMN,ROW: the pattern's top-left cell at that place, or
  // centred without "at".
  function linkPattern() {
    const fragment = new URLSearchParams(location.hash.slice(1));
    const rle = fragment.get('rle');
    if (rle === null)
      return false;
    let place;
    const at = /^(\d+),(\d+)$/.exec(fragment.get('at') ?? '');
    if (at)
      place = [Number(at[1]) % kWorldSize, Number(at[2]) % kWorldSize];
    return importPattern(new TextEncoder().encode(rle), 'link', place);
  }

  function makeLink() {
    const at = m._malloc(8);
    let length;
    let left;
    let top;
    try {
      length = m._kv_link_rle(at);
      left = m.HEAP32[at >> 2];
      top = m.HEAP32[(at >> 2) + 1];
    } finally {
      m._free(at);
    }
    if (length === 0) {
      showMessage('Nothing lives in this world: there is nothing to link.');
      return;
    }
    const rle = outputText(length);
    if (rle.length > kMaxLinkLength) {
      showMessage(`The living cells need ${rle.length} characters of RLE; a link carries at most ${kMaxLinkLength}. ` +
        'Save the world or export it as RLE instead.');
      return;
    }
    const url = new URL(location.href);
    url.hash = `rle=${encodeURIComponent(rle)}&at=${left},${top}`;
    showMessage('A link to the living cells of this world:', url.href);
  }

  // --- commands ----------------------------------------------------------------

  const commands = {
    new: () => { m._kv_new(); setTitle('Untitled'); draw(); updateCommands(); },
    open: () => $('open-file').click(),
    save,
    import: () => $('import-file').click(),
    'export-png': exportPng,
    'export-rle': exportRle,
    link: makeLink,
    'lifetime-up': () => { if (m._kv_can_lifetime_up()) m._kv_lifetime_up(); updateCommands(); },
    'lifetime-down': () => { if (m._kv_can_lifetime_down()) m._kv_lifetime_down(); updateCommands(); },
    infinite: () => { m._kv_toggle_infinite(); updateCommands(); },
    excite: () => { m._kv_excite_row(); updateCommands(); },
    // A repaint with the background erased: a paint, so a running world advances.
    refresh: () => { context.clearRect(0, 0, canvas.width, canvas.height); paint(); },
    step: () => { if (mode === 'paused') { m._kv_step(1); draw(); updateCommands(); } },
    bench: () => { runBenchmark().then((r) => showMessage(benchmarkText(r))); },
  };

  function setZoom(z) {
    m._kv_set_zoom(z);
    sizeCanvas();
    // Changing the magnification repaints with the background erased.
    paint();
  }

  // The program's accelerators for these commands.
  function onKey(e) {
    if ($('dialog').open)
      return;
    const ctrl = e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey;
    const plain = !e.ctrlKey && !e.altKey && !e.shiftKey && !e.metaKey;
    let command = null;
    if (ctrl && e.code === 'KeyN')
      command = 'new';
    else if (ctrl && e.code === 'KeyO')
      command = 'open';
    else if (ctrl && e.code === 'KeyS')
      command = 'save';
    else if (plain && e.code === 'F5')
      command = 'refresh';
    else if (plain && e.code === 'Space')
      command = 'excite';
    else if (plain && e.code === 'NumpadAdd')
      command = 'lifetime-up';
    else if (plain && e.code === 'NumpadSubtract')
      command = 'lifetime-down';
    if (command === null || (e.target instanceof HTMLSelectElement && e.code === 'Space'))
      return;
    e.preventDefault();
    commands[command]();
  }

  // --- benchmark ---------------------------------------------------------------

  // Generations a second of the shipped step and of the per-cell reference in
  // this module, each over at least a second, the best of three.
  async function runBenchmark() {
    const wasRunning = mode;
    setMode('paused');
    await new Promise((resolve) => setTimeout(resolve, 50));
    const rate = (reference) => {
      let generations = reference ? 1 : 16;
      let ms = m._kv_bench(reference, generations);
      while (ms < 300) {
        generations *= 2;
        ms = m._kv_bench(reference, generations);
      }
      let best = generations * 1000 / ms;
      for (let i = 0; i < 3; ++i) {
        const n = Math.max(1, Math.round(best));
        best = Math.max(best, n * 1000 / m._kv_bench(reference, n));
      }
      return best;
    };
    const kernel = rate(0);
    const reference = rate(1);
    setMode(wasRunning);
    return { simd: m._kv_has_simd() !== 0, kernel, reference, ratio: kernel / reference };
  }

  function benchmarkText(r) {
    return `Generation step (${r.simd ? 'WebAssembly SIMD' : 'scalar'}): ${r.kernel.toFixed(0)} generations a second\n` +
      `Per-cell reference: ${r.reference.toFixed(1)} generations a second\n` +
      `The step is ${r.ratio.toFixed(0)} times the reference.`;
  }

  // --- start -------------------------------------------------------------------

  function wire() {
    for (const [id, run] of Object.entries(commands)) {
      $(id).addEventListener('click', (e) => {
        // Keys go to the page, not to the button last clicked.
        e.currentTarget.blur();
        run();
      });
    }
    for (const button of document.querySelectorAll('button.zoom')) {
      button.addEventListener('click', (e) => {
        e.currentTarget.blur();
        setZoom(Number(button.dataset.zoom));
      });
    }
    $('mode').addEventListener('change', (e) => setMode(e.target.value));
    $('view').addEventListener('scroll', () => draw(), { passive: true });
    window.addEventListener('resize', () => draw());
    for (const id of ['open-file', 'import-file']) {
      $(id).addEventListener('change', async (e) => {
        const file = e.target.files[0];
        e.target.value = '';
        if (file)
          await takeFile(file);
      });
    }
    window.addEventListener('keydown', onKey);
    document.addEventListener('dragover', (e) => { e.preventDefault(); e.dataTransfer.dropEffect = 'copy'; });
    // Files dropped on the page open one after another; the last that opens remains.
    document.addEventListener('drop', async (e) => {
      e.preventDefault();
      document.body.dataset.reading = String(++reading);
      try {
        for (const file of Array.from(e.dataTransfer.files))
          await takeFile(file);
      } finally {
        document.body.dataset.reading = String(--reading);
      }
    });
    window.addEventListener('hashchange', () => { linkPattern(); });
  }

  function start(module) {
    m = module;
    wire();
    // A new world as File New makes it, unless the address carries a pattern.
    linkPattern();
    draw();
    const requested = params.get('mode');
    setMode(['timer', 'fast', 'paused'].includes(requested) ? requested : 'timer');
    // What the tests and the benchmark read.
    window.kestovar = {
      simd: m._kv_has_simd() !== 0,
      years: () => m._kv_years(),
      runBenchmark,
      checkKernel: (generations) => m._kv_check_kernel(generations),
      fastRate: () => $('rate').textContent,
    };
    document.body.dataset.ready = 'true';
  }

  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('sw.js').catch(() => {});

  const script = document.createElement('script');
  script.src = useSimd ? 'kestovar-simd.js' : 'kestovar.js';
  script.onload = () => {
    // eslint-disable-next-line no-undef
    KestovarModule().then(start);
  };
  script.onerror = () => { $('message').textContent = `Could not load ${script.src}.`; };
  document.head.append(script);
})();
