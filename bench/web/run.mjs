// Benchmarks of the web edition, each a ratio measured in one run of
// Debian's headless Chromium (see README.md here):
//   1. page to first complete window, for index.html and bitorama.html,
//      against an empty page and against a blank page with the same fonts,
//      with where the page's time goes;
//   2. median time per bit click including style and layout (goal <= 2 ms);
//   3. transfer size of bitorama.html gzipped (goal <= 160 KB).
// Usage: node run.mjs SITE [--runs N] [--clicks N] [--before SITE]
//                    [--first fresh|context] [--until number|complete]
//                    [--block-worker]
//   --before: another build of the site (say, of the previous commit),
//   measured in the same runs, so that a change is seen against the same
//   browser and the same load on the machine.
//   --first: a first visit in a browser of its own on a new, empty profile
//   directory (fresh, the default: what a person's first visit is), or in a
//   new context of one long-running browser (context: quicker to run).
//   --until: the time measured ends with the frame after SumValueLabel first
//   holds text (number, the default) or the frame after the page is ready
//   and its fonts have loaded (complete).
//   --block-worker: no service worker on first visits either (repeat
//   visits always block it).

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
    options: {
        runs: { type: 'string', default: '21' },
        clicks: { type: 'string', default: '1000' },
        before: { type: 'string' },
        first: { type: 'string', default: 'fresh' },
        until: { type: 'string', default: 'number' },
        'block-worker': { type: 'boolean', default: false },
    },
});
const site = positionals[0];
const runs = Number(values.runs);
const clicks = Number(values.clicks);
if (!['fresh', 'context'].includes(values.first) || !['number', 'complete'].includes(values.until)) {
    console.error('usage: node run.mjs SITE [--runs N] [--clicks N] [--before SITE] [--first fresh|context] [--until number|complete] [--block-worker]');
    process.exit(2);
}

// The blank page: the same four faces from the same files, one line each.
const root = mkdtempSync(join(tmpdir(), 'bitorama-bench-'));
cpSync(site, root, { recursive: true });
if (values.before) cpSync(values.before, join(root, 'before'), { recursive: true });
const faces = readFileSync(join(site, 'bitorama.css'), 'utf8').match(/@font-face \{[^}]*\}/g).join('\n');
writeFileSync(
    join(root, 'blank.html'),
    `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>leer</title><style>${faces}
p { margin: 0; font-kerning: none; }</style></head><body>
<p style="font-family:'Liberation Sans';font-size:11px">Aktueller Gesamtwert</p>
<p style="font-family:'Liberation Serif';font-size:16px;font-weight:700;font-style:italic">Aktueller Gesamtwertwert:</p>
<p id="SumValueLabel" style="font-family:'Liberation Mono';font-size:19px;font-weight:700">0</p>
<p style="font-family:'Liberation Mono';font-size:19px;font-weight:700;font-style:italic">0</p>
<script src="blank.js"></script></body></html>`,
);
writeFileSync(join(root, 'blank.js'), "document.body.dataset.ready = 'true';\n");
// The empty page: one line of text in the browser's own face, no fonts.
writeFileSync(
    join(root, 'empty.html'),
    '<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>leer</title></head><body>\n' +
        '<p id="SumValueLabel">0</p>\n<script src="blank.js"></script></body></html>',
);

// The first number: the frame after SumValueLabel first holds text (the
// empty page has it in its markup, the site's pages write it), from the
// navigation's start.
const firstNumber = () => {
    const shown = () => (document.getElementById('SumValueLabel')?.textContent ?? '').trim() !== '';
    const after = () =>
        requestAnimationFrame(() =>
            setTimeout(() => {
                const marks = Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
                const nav = performance.getEntriesByType('navigation')[0];
                window.phases = { ...marks, responseEnd: nav.responseEnd, domInteractive: nav.domInteractive };
                window.completeAt = performance.now();
            }),
        );
    const observer = new MutationObserver(() => {
        if (shown()) {
            observer.disconnect();
            after();
        }
    });
    observer.observe(document, { subtree: true, childList: true, characterData: true });
};

// Complete: the page's marker is set, its fonts are loaded, and the frame
// after that has been produced.
const completion = () => {
    let fontsReady;
    const done = () =>
        document.fonts.ready.then(() => (fontsReady = performance.now())).then(() =>
            requestAnimationFrame(() =>
                setTimeout(() => {
                    // Where the time went, as the page and the browser marked it.
                    const marks = Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]));
                    const nav = performance.getEntriesByType('navigation')[0];
                    window.phases = { ...marks, responseEnd: nav.responseEnd, domInteractive: nav.domInteractive, fontsReady };
                    window.completeAt = performance.now();
                }),
            ),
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
const launchOptions = {
    executablePath: process.env.BITORAMA_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
        '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};
const contextOptions = { viewport: { width: 1600, height: 600 } };
const endOfMeasure = values.until === 'number' ? firstNumber : completion;
const browser = await chromium.launch(launchOptions);
const newContext = async (worker) => {
    // On repeat visits no service worker: the site's would take over the
    // reference pages of the same origin; this measures the page itself.
    const context = await browser.newContext({ ...contextOptions, serviceWorkers: worker ? 'allow' : 'block' });
    await context.addInitScript(endOfMeasure);
    return context;
};
// A first visit in a browser of its own, on a new profile directory that
// is deleted afterwards: no cache, no compiled code, no service worker, no
// process of an earlier visit.
const freshBrowser = async () => {
    const profile = mkdtempSync(join(tmpdir(), 'bitorama-profile-'));
    const context = await chromium.launchPersistentContext(profile, {
        ...launchOptions,
        ...contextOptions,
        serviceWorkers: values['block-worker'] ? 'block' : 'allow',
    });
    await context.addInitScript(endOfMeasure);
    const close = context.close.bind(context);
    context.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return context;
};
// Repeat visits share one context (its caches, its compiled code); each
// first visit gets a context or a browser of its own, with nothing cached.
const context = await newContext(false);

const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    return s[Math.floor(s.length / 2)];
};
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

async function timeToComplete(path, first) {
    const visit = !first ? context : values.first === 'fresh' ? await freshBrowser() : await newContext(!values['block-worker']);
    const page = visit.pages()[0] ?? (await visit.newPage());
    await page.goto(origin + path);
    await page.waitForFunction(() => window.completeAt !== undefined);
    const result = await page.evaluate(() => ({ ms: window.completeAt, phases: window.phases }));
    await page.close();
    if (first) await visit.close();
    return result;
}

// 1. Start-up, the four pages in turn, after warm-ups; first visits, then
// repeat visits.
const measured = ['index.html', 'bitorama.html', ...(values.before ? ['before/index.html', 'before/bitorama.html'] : [])];
const startPages = [...measured, 'empty.html', 'blank.html'];
const startup = {};
const phases = {};
for (const first of [true, false]) {
    const kind = first ? 'first' : 'repeat';
    for (const name of startPages) {
        startup[`${kind} ${name}`] = [];
        phases[`${kind} ${name}`] = [];
    }
    for (let i = 0; i < 3; ++i) for (const name of startPages) await timeToComplete('/' + name, first);
    for (let i = 0; i < runs; ++i) {
        for (const name of startPages) {
            const { ms, phases: p } = await timeToComplete('/' + name, first);
            startup[`${kind} ${name}`].push(ms);
            phases[`${kind} ${name}`].push(p);
        }
    }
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

const version = browser.version();
await browser.close();
server.close();
rmSync(root, { recursive: true, force: true });

const fmt = (ms) => ms.toFixed(2) + ' ms';
console.log(`Chromium ${version}, ${runs} runs of each page in turn, ${clicks} clicks`);
console.log(`measured until ${values.until === 'number' ? 'the frame after SumValueLabel first holds text' : 'the frame after the page is ready and its fonts have loaded'}; ` +
    `first visits ${values.first === 'fresh' ? 'each in a browser of its own on a new profile' : 'each in a new context of one browser'}, ` +
    `service worker ${values['block-worker'] ? 'blocked' : 'allowed'} (repeat visits: one context, blocked)`);
for (const kind of ['first', 'repeat']) {
    const medianOf = (name) => median(startup[`${kind} ${name}`]);
    console.log(`${kind} visits: first complete window, median: empty page ${fmt(medianOf('empty.html'))}, blank page with the four faces ${fmt(medianOf('blank.html'))}`);
    for (const name of measured) {
        const ms = medianOf(name);
        console.log(`  ${name}: ${fmt(ms)} = x${(ms / medianOf('empty.html')).toFixed(2)} of the empty page, x${(ms / medianOf('blank.html')).toFixed(2)} of the blank page`);
        // Each phase's median, from navigation start.
        const steps = ['responseEnd', 'domInteractive', 'bitorama-script', 'bitorama-core', 'bitorama-built', 'bitorama-ready', 'fontsReady'];
        // (fontsReady only where the measure waits for the fonts)
        const runsOf = phases[`${kind} ${name}`];
        const line = steps
            .filter((step) => runsOf.every((p) => p[step] !== undefined))
            .map((step) => `${step} ${median(runsOf.map((p) => p[step])).toFixed(1)}`);
        console.log(`    phases (ms from navigation): ${line.join(', ')}`);
    }
}
console.log(`bit click incl. style and layout: median ${fmt(median(perClick))}, p99 ${fmt(percentile(perClick, 0.99))}; goal 2 ms: ${median(perClick) <= 2 ? 'holds' : 'missed'} (x${(median(perClick) / 2).toFixed(2)} of the goal)`);
console.log(`bitorama.html: ${single.length} bytes, gzipped ${gzipped} bytes = ${(gzipped / 1024).toFixed(1)} KiB; goal 160 KiB: ${gzipped <= 160 * 1024 ? 'holds' : 'missed'} (x${(gzipped / (160 * 1024)).toFixed(2)} of the goal)`);
