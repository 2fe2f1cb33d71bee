// The system's Chromium driven through puppeteer-core, and the page served
// from a folder on 127.0.0.1, for the page's tests, its benchmark and the
// screenshot of `kestovar.sh web`.
import { accessSync, constants, mkdtempSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

import { serve } from '../serve.mjs';

// puppeteer-core lives in the build tree (KESTOVAR_WEB_MODULES, build/web-test/node_modules).
const modules = process.env.KESTOVAR_WEB_MODULES;
if (!modules)
  throw new Error('KESTOVAR_WEB_MODULES must name the folder that holds puppeteer-core');
const puppeteer = createRequire(join(modules, 'x.js'))('puppeteer-core');

// Chromium as PATH finds it: Debian's, never a downloaded one.
export function findChromium() {
  for (const dir of (process.env.PATH ?? '').split(delimiter)) {
    const path = join(dir, 'chromium');
    try {
      accessSync(path, constants.X_OK);
      if (statSync(path).isFile())
        return path;
    } catch {
      // not in this folder
    }
  }
  throw new Error('chromium was not found on PATH (Debian package chromium)');
}

// Starts Chromium with a fresh profile; close() also removes the profile.
export async function launch({ width = 1280, height = 900 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'kestovar-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(),
    headless: true,
    args,
    ignoreDefaultArgs: true,
    defaultViewport: { width, height },
  });
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close, profile };
}

// Serves folder and opens the page in a new tab, waiting for the module to
// start; query is added to the address (for instance "?mode=paused").
export async function openPage(browser, url, query = '') {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (msg) => {
    if (msg.type() === 'error')
      problems.push(`console: ${msg.text()}`);
  });
  await page.goto(url + query, { waitUntil: 'load' });
  await page.waitForSelector('body[data-ready="true"]', { timeout: 30000 });
  return { page, problems };
}

export { serve };
