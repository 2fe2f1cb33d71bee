// The page's speed in headless Chromium, in one run of one browser:
//   - the generation step against the per-cell reference compiled into the
//     same module, with SIMD and in the scalar module;
//   - generations a second at magnification 4, at 10 a second and "as fast as
//     it can", against the step's own rate;
//   - the browser's CPU share while the page runs at 10 generations a second.
//   node bench.mjs FOLDER
import { readFileSync, readdirSync } from 'node:fs';

import { launch, openPage, serve } from './browser.mjs';

const folder = process.argv[2];
if (!folder) {
  console.error('usage: node bench.mjs FOLDER');
  process.exit(2);
}

const kTicks = 100; // clock ticks a second of /proc's times (USER_HZ)

// CPU seconds used so far by the processes whose command line names the profile.
function cpuSeconds(profile) {
  let ticks = 0;
  for (const pid of readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profile))
        continue;
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      ticks += Number(fields[11]) + Number(fields[12]); // utime, stime
    } catch {
      // the process ended meanwhile
    }
  }
  return ticks / kTicks;
}

const years = () => Number(document.getElementById('years').textContent.replace('Прошло лет - ', ''));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const { server, url } = await serve(folder);
const { browser, close, profile } = await launch({ width: 1280, height: 900 });
try {
  const rows = [];
  for (const [query, label] of [['?mode=paused', 'SIMD'], ['?mode=paused&simd=0', 'scalar']]) {
    const { page } = await openPage(browser, url, query);
    const r = await page.evaluate(() => window.kestovar.runBenchmark());
    rows.push({ label: `${label}${r.simd ? '' : ' (no SIMD)'}`, ...r });
    await page.close();
  }
  console.log('Generation step in the page (512 x 512, dense soup, best of three):');
  for (const r of rows)
    console.log(`  ${r.label.padEnd(8)} step ${r.kernel.toFixed(0).padStart(7)} gen/s, reference ${r.reference.toFixed(1).padStart(6)} gen/s, ratio ${r.ratio.toFixed(1)}`);

  const { page } = await openPage(browser, url);
  await page.click('#zoom-4');
  // 10 generations a second, at magnification 4: rate and CPU over 10 s.
  await sleep(1000);
  let y0 = await page.evaluate(years);
  let c0 = cpuSeconds(profile);
  let t0 = Date.now();
  await sleep(10000);
  const timedRate = (await page.evaluate(years) - y0) * 1000 / (Date.now() - t0);
  const cpu = 100 * (cpuSeconds(profile) - c0) / ((Date.now() - t0) / 1000);
  console.log(`Magnification 4, 10 a second: ${timedRate.toFixed(1)} gen/s, browser CPU ${cpu.toFixed(1)} % of one core`);
  // As fast as it can, at magnification 4, over 5 s.
  await page.select('#mode', 'fast');
  await sleep(1500);
  y0 = await page.evaluate(years);
  t0 = Date.now();
  await sleep(5000);
  const fastRate = (await page.evaluate(years) - y0) * 1000 / (Date.now() - t0);
  const simdRate = rows[0].kernel;
  console.log(`Magnification 4, as fast as it can: ${fastRate.toFixed(0)} gen/s, ` +
    `${(100 * fastRate / simdRate).toFixed(0)} % of the step's own ${simdRate.toFixed(0)} gen/s`);
} finally {
  await close();
  server.close();
}
