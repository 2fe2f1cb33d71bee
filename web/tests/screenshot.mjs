// The page served from FOLDER, opened in headless Chromium and left to run for
// a moment, saved as a screenshot.
//   node screenshot.mjs FOLDER OUT.png
import { launch, openPage, serve } from './browser.mjs';

const [folder, out] = process.argv.slice(2);
if (!folder || !out) {
  console.error('usage: node screenshot.mjs FOLDER OUT.png');
  process.exit(2);
}
const { server, url } = await serve(folder);
console.log(`kestovar: serving the page at ${url}`);
const { browser, close } = await launch({ width: 1280, height: 900 });
try {
  const { page, problems } = await openPage(browser, url);
  await page.waitForFunction(
    () => Number(document.getElementById('years').textContent.replace('Прошло лет - ', '')) >= 20, { timeout: 30000 });
  await page.screenshot({ path: out });
  if (problems.length > 0) {
    console.error(problems.join('\n'));
    process.exitCode = 1;
  }
} finally {
  await close();
  server.close();
}
