// The web page in headless Chromium, checked against kvrtool, the command-line
// tool built from the same world code.
//   node page_test.mjs CASE       one case; exits 0 when it passed
//   node page_test.mjs --list     the cases
// Environment: KESTOVAR_WEB_DIR (the page's folder, build/web), KESTOVAR_KVRTOOL
// (the host's kvrtool), KESTOVAR_WEB_MODULES (the folder holding puppeteer-core).
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { launch, openPage, serve } from './browser.mjs';

const kWorldFileLength = 262154;
const webDir = process.env.KESTOVAR_WEB_DIR;
const kvrtool = process.env.KESTOVAR_KVRTOOL;

const kGlider = '#N Glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n';
// One pattern in every format kvrtool reads: an R-pentomino, asymmetric on both axes.
const kPatterns = [
  { name: 'r.rle', text: 'x = 3, y = 3, rule = B3/S23\nb2o$2o$bo!\n' },
  { name: 'r.cells', text: '!Name: R-pentomino\n.OO\nOO.\n.O.\n' },
  { name: 'r.lif', text: '#Life 1.05\n#P -1 -1\n.**\n**.\n.*.\n' },
  { name: 'r106.lif', text: '#Life 1.06\n0 -1\n1 -1\n-1 0\n0 0\n0 1\n' },
];

// --- helpers -------------------------------------------------------------------

function tool(args, cwd) {
  return execFileSync(kvrtool, args, { cwd, stdio: ['ignore', 'pipe', 'pipe'] });
}

// A world file of the given cells (row, column, value) and settings, written the
// way the file holds it: cells column after column from offset 10.
function worldBytes({ zoom = 1, years = 0, lifetime = 32, infinite = 0, cells = [] }) {
  const bytes = new Uint8Array(kWorldFileLength);
  const view = new DataView(bytes.buffer);
  view.setInt32(0, zoom, true);
  view.setInt32(4, years, true);
  bytes[8] = lifetime;
  bytes[9] = infinite;
  for (const [row, column, value] of cells)
    bytes[10 + column * 512 + row] = value;
  return bytes;
}

// A dense random world with random settings: the noisy file.
function noisyWorld(seed) {
  let x = seed >>> 0;
  const next = () => {
    x ^= x << 13; x >>>= 0; x ^= x >>> 17; x ^= x << 5; x >>>= 0;
    return x;
  };
  const bytes = new Uint8Array(kWorldFileLength);
  for (let i = 0; i < bytes.length; ++i)
    bytes[i] = next() & 0xFF;
  // Half the cells empty, the others any lifetime; the magnification out of range, the switch byte not 0 or 1.
  for (let i = 10; i < bytes.length; ++i)
    if (next() & 1)
      bytes[i] = 0;
  new DataView(bytes.buffer).setInt32(0, 9, true);
  bytes[8] = 40;
  bytes[9] = 0;
  return bytes;
}

class Session {
  static async start(query = '?mode=paused', windowSize = {}) {
    const s = new Session();
    s.work = mkdtempSync(join(tmpdir(), 'kestovar-page-'));
    s.downloads = join(s.work, 'downloads');
    ({ server: s.server, url: s.url } = await serve(webDir));
    ({ browser: s.browser, close: s.closeBrowser } = await launch(windowSize));
    const cdp = await s.browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: s.downloads });
    ({ page: s.page, problems: s.problems } = await openPage(s.browser, s.url, query));
    return s;
  }

  async close() {
    await this.closeBrowser();
    this.server.close();
    rmSync(this.work, { recursive: true, force: true });
  }

  file(name, bytes) {
    const path = join(this.work, name);
    writeFileSync(path, bytes);
    return path;
  }

  async text(id) {
    return this.page.$eval(`#${id}`, (e) => e.textContent);
  }

  async years() {
    return Number((await this.text('years')).replace('Прошло лет - ', ''));
  }

  async openWorld(path) {
    const input = await this.page.$('#open-file');
    await input.uploadFile(path);
    await this.page.waitForFunction(() => document.getElementById('open-file').value === '' &&
      (document.body.dataset.reading ?? '0') === '0');
  }

  async importPattern(path) {
    const input = await this.page.$('#import-file');
    await input.uploadFile(path);
    await this.page.waitForFunction(() => document.getElementById('import-file').value === '' &&
      (document.body.dataset.reading ?? '0') === '0');
  }

  // The message box's text, or null when none is open; closes it.
  async message() {
    const text = await this.page.evaluate(() => {
      const d = document.getElementById('dialog');
      return d.open ? document.getElementById('dialog-text').textContent : null;
    });
    if (text !== null)
      await this.page.click('#dialog-ok');
    return text;
  }

  // Clicks (or runs) what downloads a file and returns its bytes.
  async download(name, act) {
    const path = join(this.downloads, name);
    rmSync(path, { force: true });
    await act();
    const deadline = Date.now() + 15000;
    while (!existsSync(path) || readdirSync(this.downloads).some((f) => f.endsWith('.crdownload'))) {
      if (Date.now() > deadline)
        throw new Error(`no download ${name} (have: ${existsSync(this.downloads) ? readdirSync(this.downloads) : 'none'})`);
      await new Promise((r) => setTimeout(r, 50));
    }
    await new Promise((r) => setTimeout(r, 100));
    return new Uint8Array(readFileSync(path));
  }

  async save(name = 'Untitled.kvr') {
    return this.download(name, () => this.page.click('#save'));
  }

  // Pixels of the page's canvas that differ from a PNG's, with the first one.
  async compareCanvas(png) {
    return this.page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
        { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      const canvas = document.getElementById('picture');
      if (bitmap.width !== canvas.width || bitmap.height !== canvas.height)
        return { size: `${canvas.width} x ${canvas.height} against ${bitmap.width} x ${bitmap.height}` };
      const expected = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      expected.drawImage(bitmap, 0, 0);
      const want = expected.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let differing = 0;
      let first = null;
      for (let i = 0; i < want.length; i += 4) {
        if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2] || have[i + 3] !== 255) {
          if (first === null)
            first = { x: (i / 4) % canvas.width, y: Math.floor(i / 4 / canvas.width), have: Array.from(have.slice(i, i + 4)) };
          ++differing;
        }
      }
      return { differing, first };
    }, Buffer.from(png).toString('base64'));
  }

  assertNoProblems() {
    assert.deepEqual(this.problems, [], 'the page reported errors');
  }
}

function equalBytes(actual, expected, what) {
  assert.equal(actual.length, expected.length, `${what}: length`);
  const at = actual.findIndex((b, i) => b !== expected[i]);
  assert.equal(at, -1, `${what}: first differing byte at offset ${at}`);
}

// kvrtool's world after the given generations of the world file at path.
function toolRun(session, path, generations) {
  const out = join(session.work, `expected-${generations}.kvr`);
  tool(['run', path, '-n', String(generations), '-o', out, '--quiet']);
  return new Uint8Array(readFileSync(out));
}

function toolImport(session, patternPath, extra = []) {
  const out = join(session.work, 'imported.kvr');
  tool(['import', patternPath, '-o', out, ...extra]);
  return new Uint8Array(readFileSync(out));
}

async function withSession(query, body, windowSize) {
  const session = await Session.start(query, windowSize);
  try {
    await body(session);
    session.assertNoProblems();
  } finally {
    await session.close();
  }
}

// --- the cases -----------------------------------------------------------------

const cases = {
  // A noisy world opened through the file input, stepped with the page's own
  // Step button and saved: the bytes kvrtool run gives for as many generations.
  async open_run_save() {
    await withSession('?mode=paused', async (s) => {
      const path = s.file('noisy.kvr', noisyWorld(7));
      await s.openWorld(path);
      assert.equal(await s.message(), null);
      assert.equal(await s.years(), new DataView(noisyWorld(7).buffer).getInt32(4, true));
      const generations = 23;
      for (let i = 0; i < generations; ++i)
        await s.page.click('#step');
      equalBytes(await s.save('noisy.kvr'), toolRun(s, path, generations), 'saved after 23 generations');
    });
  },

  // The canvas at magnifications 1 and 3 against kvrtool export of the same
  // world, pixel for pixel: row 0 at the bottom, column 0 at the left.
  async picture() {
    await withSession('?mode=paused', async (s) => {
      // Corners and an asymmetric shape tell every flip and shift apart.
      const cells = [[0, 0, 1], [0, 1, 255], [1, 0, 7], [511, 511, 3], [511, 0, 9], [0, 511, 2],
        [300, 100, 1], [301, 100, 1], [301, 101, 1], [120, 400, 5]];
      const path = s.file('corners.kvr', worldBytes({ cells }));
      await s.openWorld(path);
      for (const zoom of [1, 3]) {
        await s.page.click(`#zoom-${zoom}`);
        const png = join(s.work, `expected-${zoom}.png`);
        tool(['export', path, '-o', png, '--zoom', String(zoom)]);
        const result = await s.compareCanvas(readFileSync(png));
        assert.deepEqual(result, { differing: 0, first: null }, `magnification ${zoom}`);
      }
      // The noisy world too, at magnification 3.
      const noisy = s.file('noisy.kvr', noisyWorld(11));
      await s.openWorld(noisy);
      await s.page.click('#zoom-3');
      const png = join(s.work, 'noisy-3.png');
      tool(['export', noisy, '-o', png, '--zoom', '3']);
      assert.deepEqual(await s.compareCanvas(readFileSync(png)), { differing: 0, first: null }, 'noisy world');
    }, { width: 1700, height: 1800 }); // the whole picture in sight at magnification 3
  },

  // Files the program refuses, takes or takes in part, as it does.
  async short_long_and_empty_files() {
    await withSession('?mode=paused', async (s) => {
      const world = worldBytes({ zoom: 2, years: 77, lifetime: 12, infinite: 1, cells: [[5, 6, 12], [200, 3, 1]] });
      await s.openWorld(s.file('base.kvr', world));
      assert.equal(await s.message(), null);
      const before = await s.save('base.kvr');
      equalBytes(before, world, 'a world saved as it was opened');
      // 1 to 262,153 bytes: the program's message, and the world stays as it was.
      const short = [new Uint8Array([3, 0, 0, 0, 1]), new Uint8Array([1]), world.slice(0, kWorldFileLength - 1)];
      for (const [i, bytes] of short.entries()) {
        await s.openWorld(s.file(`short-${i}.kvr`, bytes));
        assert.equal(await s.message(), 'Unexpected file format.', `a file of ${bytes.length} bytes`);
        equalBytes(await s.save('base.kvr'), world, `the world after a file of ${bytes.length} bytes`);
      }
      assert.equal(await s.page.evaluate(() => document.getElementById('zoom-2').getAttribute('aria-pressed')), 'true');
      // An empty file opens without a message and changes nothing.
      await s.openWorld(s.file('empty.kvr', new Uint8Array(0)));
      assert.equal(await s.message(), null);
      equalBytes(await s.save('empty.kvr'), world, 'the world after an empty file');
      // A longer file opens from its first 262,154 bytes.
      const other = worldBytes({ zoom: 3, years: -5, lifetime: 255, cells: [[511, 511, 200]] });
      const long = new Uint8Array(kWorldFileLength + 1000).fill(0xEE);
      long.set(other);
      await s.openWorld(s.file('long.kvr', long));
      assert.equal(await s.message(), null);
      equalBytes(await s.save('long.kvr'), other, 'a long file, saved');
      assert.equal(await s.text('years'), 'Прошло лет - -5');
      assert.equal(await s.text('lifetime'), 'Время жизни клетки L = 255');
    });
  },

  // Files dropped on the page open one after another, the last remaining; a
  // dropped pattern file is imported.
  async drop() {
    await withSession('?mode=paused', async (s) => {
      const drop = (files) => s.page.evaluate(async (list) => {
        const transfer = new DataTransfer();
        for (const { name, base64 } of list)
          transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
        document.getElementById('view').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
        await new Promise((resolve) => {
          const done = () => (document.body.dataset.reading === '0' ? resolve() : setTimeout(done, 20));
          done();
        });
      }, files.map(([name, bytes]) => ({ name, base64: Buffer.from(bytes).toString('base64') })));
      const first = worldBytes({ years: 1, cells: [[1, 1, 9]] });
      const last = worldBytes({ zoom: 2, years: 2, lifetime: 50, cells: [[2, 2, 50]] });
      await drop([['first.kvr', first], ['last.kvr', last]]);
      assert.equal(await s.message(), null);
      equalBytes(await s.save('last.kvr'), last, 'the last of the dropped worlds');
      await drop([['r.rle', kPatterns[0].text]]);
      equalBytes(await s.save(), toolImport(s, s.file('r.rle', kPatterns[0].text), ['--lifetime', '50', '--zoom', '2']),
        'a dropped pattern, imported with the settings kept');
    });
  },

  // Every pattern format imports as kvrtool imports it; a bad pattern gets
  // kvrtool's message with its line and column, and the world stays.
  async patterns() {
    await withSession('?mode=paused', async (s) => {
      for (const { name, text } of kPatterns) {
        const path = s.file(name, text);
        await s.importPattern(path);
        assert.equal(await s.message(), null, name);
        equalBytes(await s.save(), toolImport(s, path), `${name} imported`);
      }
      const kept = await s.save();
      const bad = [
        { name: 'bad.rle', text: 'x = 3, y = 3, rule = B3/S23\nbo$2bo$3q!\n' },
        { name: 'rule.rle', text: '#C a comment\nx = 2, y = 1, rule = B36/S23\n2o!\n' },
        { name: 'bad.cells', text: '!Name: x\n.O.\n.X.\n' },
      ];
      for (const { name, text } of bad) {
        const path = s.file(name, text);
        const result = spawnSync(kvrtool, ['import', name, '-o', 'never.kvr'], { cwd: s.work, encoding: 'utf8' });
        assert.equal(result.status, 1, `kvrtool refuses ${name}`);
        // kvrtool puts its own name before the reader's message.
        const expected = result.stderr.trim().replace(/^kvrtool: /, '');
        assert.match(expected, new RegExp(`^${name.replace('.', '\\.')}:\\d+:\\d+: `), `${name}: kvrtool's message`);
        await s.importPattern(path);
        assert.equal(await s.message(), expected, name);
        equalBytes(await s.save(), kept, `the world after ${name}`);
      }
    });
  },

  // The program's accelerators: Space, keypad plus and minus, F5, Ctrl+S, Ctrl+O, Ctrl+N.
  async keys() {
    await withSession('?mode=paused', async (s) => {
      const path = s.file('one.kvr', worldBytes({ lifetime: 30, cells: [[100, 100, 4]] }));
      await s.openWorld(path);
      await s.page.keyboard.press('NumpadAdd');
      await s.page.keyboard.press('NumpadAdd');
      assert.equal(await s.text('lifetime'), 'Время жизни клетки L = 32');
      await s.page.keyboard.press('NumpadSubtract');
      assert.equal(await s.text('lifetime'), 'Время жизни клетки L = 31');
      // Space excites row 0 with the lifetime: the file shows it at offset 10 + column * 512.
      await s.page.keyboard.press('Space');
      const excited = await s.download('one.kvr', async () => {
        await s.page.keyboard.down('Control');
        await s.page.keyboard.press('KeyS');
        await s.page.keyboard.up('Control');
      });
      const want = worldBytes({ lifetime: 31, cells: [[100, 100, 4], ...Array.from({ length: 512 }, (_, c) => [0, c, 31])] });
      equalBytes(excited, want, 'excited and saved with Ctrl+S');
      // Ctrl+N: a new world, year 0, its living cells holding the lifetime, only in the central square.
      await s.page.keyboard.down('Control');
      await s.page.keyboard.press('KeyN');
      await s.page.keyboard.up('Control');
      assert.equal(await s.years(), 0);
      const fresh = await s.save();
      let living = 0;
      for (let c = 0; c < 512; ++c)
        for (let r = 0; r < 512; ++r) {
          const v = fresh[10 + c * 512 + r];
          const central = r >= 170 && r <= 339 && c >= 170 && c <= 339;
          if (v !== 0) {
            assert.ok(central && v === 31, `cell ${r}, ${c} of a new world holds ${v}`);
            ++living;
          }
        }
      assert.ok(living > 170 * 170 / 4 && living < 170 * 170 * 3 / 4, `${living} living cells in the square`);
      // With the infinite switch on, the lifetime keys do nothing.
      await s.page.click('#infinite');
      assert.equal(await s.text('lifetime'), 'Время жизни клетки - бесконечно');
      await s.page.keyboard.press('NumpadAdd');
      await s.page.click('#infinite');
      assert.equal(await s.text('lifetime'), 'Время жизни клетки L = 31');
      // The lifetime stops at 0.
      for (let i = 0; i < 40; ++i)
        await s.page.keyboard.press('NumpadSubtract');
      assert.equal(await s.text('lifetime'), 'Время жизни клетки L = 0');
      assert.equal(await s.page.$eval('#lifetime-down', (b) => b.disabled), true);
      // F5 repaints the page's picture, not the browser's page.
      await s.page.evaluate(() => { window.stillHere = true; });
      await s.page.keyboard.press('F5');
      assert.equal(await s.page.evaluate(() => window.stillHere), true);
      // Ctrl+O asks for a world file.
      const [chooser] = await Promise.all([
        s.page.waitForFileChooser({ timeout: 5000 }),
        (async () => {
          await s.page.keyboard.down('Control');
          await s.page.keyboard.press('KeyO');
          await s.page.keyboard.up('Control');
        })(),
      ]);
      await chooser.cancel();
    });
  },

  // A link carries a pattern: the world it opens is kvrtool's import at that
  // place; the page's own link gives the same world again.
  async link() {
    const at = [10, 500];
    let saved;
    let madeLink;
    await withSession(`?mode=paused#rle=${encodeURIComponent(kGlider)}&at=${at.join(',')}`, async (s) => {
      saved = await s.save();
      const glider = s.file('glider.rle', kGlider);
      equalBytes(saved, toolImport(s, glider, ['--at', at.join(',')]), 'the world of a link');
      await s.page.click('#link');
      madeLink = await s.page.$eval('#dialog-link', (e) => e.value);
      assert.equal(await s.message(), 'A link to the living cells of this world:');
    });
    assert.match(madeLink, /^http:\/\/127\.0\.0\.1:\d+\/\?mode=paused#rle=/);
    const hash = new URL(madeLink).hash;
    await withSession(`?mode=paused${hash}`, async (s) => {
      equalBytes(await s.save(), saved, 'the world of the page\'s own link');
    });
  },

  // After the first load the page opens and runs without its server, and it
  // never fetches anything from elsewhere.
  async offline() {
    const session = await Session.start('');
    try {
      const s = session;
      const requests = [];
      s.page.on('request', (r) => requests.push(r.url()));
      // The first visit installs the service worker; the next one is served through it.
      await s.page.evaluate(async () => { await navigator.serviceWorker.ready; });
      await s.page.reload({ waitUntil: 'load' });
      await s.page.waitForSelector('body[data-ready="true"]');
      await s.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      const origin = new URL(s.url).origin;
      for (const url of requests)
        assert.ok(url.startsWith(`${origin}/`) || url.startsWith('data:') || url.startsWith('blob:'), `fetched ${url}`);
      // The network gone: the server stopped and the browser offline.
      await new Promise((resolve) => s.server.close(resolve));
      s.server.closeAllConnections?.();
      await s.page.setOfflineMode(true);
      await s.page.reload({ waitUntil: 'load' });
      await s.page.waitForSelector('body[data-ready="true"]', { timeout: 15000 });
      const first = await s.years();
      await s.page.waitForFunction((y) => Number(document.getElementById('years').textContent.replace('Прошло лет - ', '')) >= y + 5,
        { timeout: 10000 }, first);
      s.assertNoProblems();
    } finally {
      session.server.close();
      await session.close();
    }
  },

  // Both modules: the shipped step equals the per-cell reference, field and
  // masks, on soups with and without ageing; the page picks SIMD where it can.
  async kernel() {
    for (const [query, simd] of [['?mode=paused', true], ['?mode=paused&simd=0', false]]) {
      await withSession(query, async (s) => {
        assert.equal(await s.page.evaluate(() => window.kestovar.simd), simd, query);
        assert.equal(await s.page.evaluate(() => window.kestovar.checkKernel(6)), 0, `${query}: bytes differing`);
      });
    }
  },

  // At 10 generations a second the years follow the timer; as fast as it can, they run far ahead.
  async running() {
    await withSession('', async (s) => {
      const reached = (y) => Number(document.getElementById('years').textContent.replace('Прошло лет - ', '')) >= y;
      await s.page.waitForFunction(reached, { timeout: 15000 }, await s.years() + 5);
      await s.page.select('#mode', 'fast');
      await s.page.waitForFunction(reached, { timeout: 20000 }, await s.years() + 500);
      await s.page.waitForFunction(() => /^\d+ generations a second$/.test(document.getElementById('rate').textContent),
        { timeout: 5000 });
    });
  },
};

const name = process.argv[2];
if (name === '--list') {
  console.log(Object.keys(cases).join('\n'));
} else if (!(name in cases)) {
  console.error(`usage: node page_test.mjs CASE|--list (cases: ${Object.keys(cases).join(', ')})`);
  process.exit(2);
} else {
  for (const [key, value] of Object.entries({ KESTOVAR_WEB_DIR: webDir, KESTOVAR_KVRTOOL: kvrtool }))
    if (!value) {
      console.error(`${key} is not set`);
      process.exit(2);
    }
  try {
    await cases[name]();
    console.log(`${name}: passed`);
  } catch (e) {
    console.error(`${name}: FAILED\n${e.stack ?? e}`);
    process.exit(1);
  }
}
