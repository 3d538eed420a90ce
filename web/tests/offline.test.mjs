// The site as an app: Chromium finds it installable, it opens again after
// the network is gone, and a new build on the server is taken whole on the
// next visit. Runs on a copy of the site, which the last test changes.

import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { listName, writeBuildList } from '../build_list.mjs';
import { serve } from '../serve.mjs';
import { openBrowser, openPage, site, text } from './harness.mjs';

let browser, server, copy, url;
before(async () => {
    copy = mkdtempSync(join(tmpdir(), 'bitorama-site-'));
    cpSync(site, copy, { recursive: true });
    browser = await openBrowser();
    server = await serve(copy);
    url = (hash = '') => `http://127.0.0.1:${server.address().port}/index.html${hash}`;
});
after(async () => {
    await browser?.close();
    server?.close();
    rmSync(copy, { recursive: true, force: true });
});

// The page once its service worker controls it and holds a whole build.
async function openControlled(hash) {
    const page = await openPage(browser, url(hash));
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    });
    return page;
}

const cachedVersions = (page) =>
    page.evaluate(async () => {
        const out = [];
        for (const name of await caches.keys()) {
            const list = await (await caches.open(name)).match('build.json');
            if (list) out.push((await list.json()).version);
        }
        return out;
    });

test('the browser finds the site installable, with its German manifest', async () => {
    const page = await openControlled();
    const cdp = await page.context().newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors, url: manifestUrl } = await cdp.send('Page.getAppManifest');
    await cdp.detach();
    assert.deepEqual(errors, []);
    const manifest = await (await fetch(manifestUrl)).json();
    assert.equal(manifest.lang, 'de');
    assert.equal(manifest.short_name, 'Bitorama');
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(
        manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`),
        ['192x192 any', '512x512 any', '512x512 maskable'],
    );
    // Each icon is there, a PNG of its size.
    for (const icon of manifest.icons) {
        const png = readFileSync(join(copy, icon.src));
        const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
        assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    }
    // The single file has no manifest and registers no worker.
    assert.ok(!readFileSync(join(copy, 'bitorama.html'), 'utf8').includes('<link rel="manifest"'));
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('without a network the site opens from the cache and works', async () => {
    const page = await openControlled('#zahl=1024');
    await browser.context.setOffline(true);
    try {
        for (const file of ['index.html#zahl=33', 'bitorama.html#zahl=5']) {
            await page.goto(url().replace('index.html', file));
            await page.waitForSelector('#Form1[data-ready]');
            await page.evaluate(() => document.fonts.ready);
            assert.equal(await text(page, 'SumValueLabel'), file.endsWith('33') ? '33' : '5', file);
            await page.click('#BitButton1');
            await page.click('#TestAllBitBtn');
            assert.ok((await text(page, 'SumValueLabel')).length > 0);
            assert.deepEqual(
                await page.evaluate(() => [...document.fonts].map((font) => font.status)),
                ['loaded', 'loaded', 'loaded', 'loaded'],
                file,
            );
        }
        await page.reload();
        await page.waitForSelector('#Form1[data-ready]');
        // The site's folder, as a link or a bookmark may name it.
        await page.goto(url('#zahl=7').replace('index.html', ''));
        await page.waitForSelector('#Form1[data-ready]');
        assert.equal(await text(page, 'SumValueLabel'), '7');
    } finally {
        await browser.context.setOffline(false);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('a new build is taken whole on the next visit, never mixed with the old', async () => {
    const page = await openControlled();
    const [old] = await cachedVersions(page);
    const mark = () =>
        page.evaluate(() => [
            window.bitoramaBuildMark ?? 'old',
            getComputedStyle(document.documentElement).getPropertyValue('--build-mark').trim() || 'old',
        ]);
    assert.deepEqual(await mark(), ['old', 'old']);

    // A new build on the server: script and style both changed.
    appendFileSync(join(copy, 'bitorama.js'), "\nwindow.bitoramaBuildMark = 'new';\n");
    appendFileSync(join(copy, 'bitorama.css'), '\n:root { --build-mark: new; }\n');
    const files = JSON.parse(readFileSync(join(copy, listName), 'utf8')).files;
    const { version } = writeBuildList(copy, files);
    assert.notEqual(version, old);

    await page.goto(url());
    await page.waitForSelector('#Form1[data-ready]');
    assert.deepEqual(await mark(), ['new', 'new']);
    assert.deepEqual(await cachedVersions(page), [version], 'the old build is gone');
    // And offline the new build answers, whole.
    await browser.context.setOffline(true);
    try {
        await page.reload();
        await page.waitForSelector('#Form1[data-ready]');
        assert.deepEqual(await mark(), ['new', 'new']);
    } finally {
        await browser.context.setOffline(false);
    }
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('a build half on the server is not taken: the whole old one answers', async () => {
    const page = await openControlled();
    const held = await cachedVersions(page);
    // The list names a file the server does not have (yet).
    const list = JSON.parse(readFileSync(join(copy, listName), 'utf8'));
    appendFileSync(join(copy, 'bitorama.js'), "\nwindow.bitoramaBuildMark = 'half';\n");
    writeBuildList(copy, list.files);
    const withMissing = JSON.parse(readFileSync(join(copy, listName), 'utf8'));
    withMissing.files.push('fonts/not-yet-there.woff2');
    writeFileSync(join(copy, listName), JSON.stringify(withMissing));
    await page.goto(url());
    await page.waitForSelector('#Form1[data-ready]');
    assert.equal(await page.evaluate(() => window.bitoramaBuildMark), 'new');
    assert.deepEqual(await cachedVersions(page), held);
    assert.deepEqual(page.problems, []);
    await page.close();
});
