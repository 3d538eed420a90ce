// Benchmarks of the web edition, each a ratio measured in one run of
// Debian's headless Chromium (see README.md here):
//   1. page to first complete window, against a blank page with the same fonts;
//   2. median time per bit click including style and layout (goal <= 2 ms);
//   3. transfer size of bitorama.html gzipped (goal <= 160 KB).
// Usage: node run.mjs SITE [--runs N] [--clicks N]

import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
const { serve } = await import('../../web/serve.mjs');

const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: { runs: { type: 'string', default: '21' }, clicks: { type: 'string', default: '1000' } },
});
const site = positionals[0];
const runs = Number(values.runs);
const clicks = Number(values.clicks);

// The blank page: the same four faces from the same files, one line each.
const root = mkdtempSync(join(tmpdir(), 'bitorama-bench-'));
cpSync(site, root, { recursive: true });
const faces = readFileSync(join(site, 'bitorama.css'), 'utf8').match(/@font-face \{[^}]*\}/g).join('\n');
writeFileSync(
    join(root, 'blank.html'),
    `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>leer</title><style>${faces}
p { margin: 0; font-kerning: none; }</style></head><body>
<p style="font-family:'Liberation Sans';font-size:11px">Aktueller Gesamtwert</p>
<p style="font-family:'Liberation Serif';font-size:16px;font-weight:700;font-style:italic">Aktueller Gesamtwertwert:</p>
<p style="font-family:'Liberation Mono';font-size:19px;font-weight:700">0</p>
<p style="font-family:'Liberation Mono';font-size:19px;font-weight:700;font-style:italic">0</p>
<script src="blank.js"></script></body></html>`,
);
writeFileSync(join(root, 'blank.js'), "document.body.dataset.ready = 'true';\n");

// Complete: the page's marker is set, its fonts are loaded, and the frame
// after that has been produced.
const completion = () => {
    const done = () =>
        document.fonts.ready.then(() =>
            requestAnimationFrame(() => setTimeout(() => (window.completeAt = performance.now()))),
        );
    new MutationObserver((_, observer) => {
        if (document.querySelector('[data-ready]')) {
            observer.disconnect();
            done();
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
};

const server = await serve(root);
const origin = `http://127.0.0.1:${server.address().port}`;
const profile = mkdtempSync(join(tmpdir(), 'bitorama-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BITORAMA_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 1600, height: 600 },
});
await context.addInitScript(completion);

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s[Math.floor(s.length / 2)];
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

async function timeToComplete(path) {
    const page = await context.newPage();
    await page.goto(origin + path);
    await page.waitForFunction(() => window.completeAt !== undefined);
    const ms = await page.evaluate(() => window.completeAt);
    await page.close();
    return ms;
}

// 1. Start-up, alternating, after warm-ups.
const startup = { page: [], blank: [] };
for (let i = 0; i < 3; ++i) {
    await timeToComplete('/index.html');
    await timeToComplete('/blank.html');
}
for (let i = 0; i < runs; ++i) {
    startup.page.push(await timeToComplete('/index.html'));
    startup.blank.push(await timeToComplete('/blank.html'));
}

// 2. Bit clicks, each with the style and layout it causes.
const page = await context.newPage();
await page.goto(origin + '/index.html');
await page.waitForSelector('#Form1[data-ready]');
const perClick = await page.evaluate((clicks) => {
    const times = [];
    for (let i = 0; i < clicks; ++i) {
        const button = document.getElementById('BitButton' + ((i * 7) % 63));
        const start = performance.now();
        button.click();
        document.getElementById('Form1').getBoundingClientRect(); // style and layout now
        getComputedStyle(document.getElementById('WordLabel')).width;
        times.push(performance.now() - start);
    }
    return times;
}, clicks);

// 3. Transfer size of the single file.
const single = readFileSync(join(site, 'bitorama.html'));
const gzipped = gzipSync(single, { level: 9 }).length;

await context.close();
server.close();
rmSync(profile, { recursive: true, force: true });
rmSync(root, { recursive: true, force: true });

const fmt = (ms) => ms.toFixed(2) + ' ms';
const pageStart = median(startup.page);
const blankStart = median(startup.blank);
console.log(`Chromium ${context.browser()?.version() ?? ''}, ${runs} alternating runs, ${clicks} clicks`);
console.log(`page to first complete window: median ${fmt(pageStart)} (bitorama) / ${fmt(blankStart)} (blank page, same fonts) = x${(pageStart / blankStart).toFixed(2)}`);
console.log(`bit click incl. style and layout: median ${fmt(median(perClick))}, p99 ${fmt(percentile(perClick, 0.99))}; goal 2 ms: ${median(perClick) <= 2 ? 'holds' : 'missed'} (x${(median(perClick) / 2).toFixed(2)} of the goal)`);
console.log(`bitorama.html: ${single.length} bytes, gzipped ${gzipped} bytes = ${(gzipped / 1024).toFixed(1)} KiB; goal 160 KiB: ${gzipped <= 160 * 1024 ? 'holds' : 'missed'} (x${(gzipped / (160 * 1024)).toFixed(2)} of the goal)`);
