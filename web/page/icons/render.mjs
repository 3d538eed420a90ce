// Renders the page's app icons from the program's icon (data/icons) and the
// maskable variant beside this script, in Debian's Chromium. The PNGs are
// committed, so this is only needed after an SVG changes.
//   node web/page/icons/render.mjs
import { readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';

const here = new URL('./', import.meta.url).pathname;
const programIcon = new URL('../../../data/icons/org.example.bitorama.svg', import.meta.url).pathname;
const browser = await chromium.launch({ executablePath: process.env.BITORAMA_CHROMIUM ?? '/usr/bin/chromium' });
for (const [svg, size, file] of [
    [programIcon, 192, 'icon-192.png'],
    [programIcon, 512, 'icon-512.png'],
    [here + 'maskable.svg', 512, 'maskable-512.png'],
]) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    const source = readFileSync(svg, 'utf8').replace(/<\?xml[^>]*>/, '');
    await page.setContent(
        `<style>html,body{margin:0;background:transparent}svg{display:block;width:${size}px;height:${size}px}</style>${source}`,
    );
    await page.screenshot({ path: here + file, omitBackground: true });
    await page.close();
}
await browser.close();
