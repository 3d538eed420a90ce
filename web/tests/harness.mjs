// What the web tests share: Debian's Chromium driven by playwright-core
// (never a downloaded browser), a fresh profile per run, the built site
// served on 127.0.0.1, and a few readers of the page's state.

import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

export const site = process.env.BITORAMA_SITE;
export const replay = process.env.BITORAMA_REPLAY;
if (!site) throw new Error('BITORAMA_SITE must name the built site');

const executablePath = process.env.BITORAMA_CHROMIUM ?? '/usr/bin/chromium';
const flags = [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

// One browser with a fresh profile and the site on a free port.
export async function openBrowser(options = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'bitorama-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath,
        headless: true,
        args: flags,
        viewport: { width: 1600, height: 600 },
        ...options,
    });
    const server = await serve(site);
    const origin = `http://127.0.0.1:${server.address().port}`;
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin });
    return {
        context,
        origin,
        url: (file = 'index.html', hash = '') => `${origin}/${file}${hash}`,
        async close() {
            await context.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A page at url, ready when the core has built the window; any error on
// the page, any dialog of the browser's own and any CSP violation fail
// the test that reads `problems`.
export async function openPage(browser, url, viewport) {
    const page = await browser.context.newPage();
    if (viewport) await page.setViewportSize(viewport);
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push('page error: ' + error.message));
    page.on('dialog', (dialog) => {
        page.problems.push(`browser dialog: ${dialog.type()} ${dialog.message()}`);
        dialog.dismiss().catch(() => {});
    });
    page.on('console', (message) => {
        if (message.type() === 'error') page.problems.push('console: ' + message.text());
    });
    await page.goto(url);
    await page.waitForSelector('#Form1[data-ready]');
    return page;
}

// The session's view as the page shows it: controls by name, panels, bits,
// the selector's position, the total's digits.
export const view = (page) => page.evaluate(() => JSON.parse(window.bitoramaPage.view()));
export const form = (page) => page.evaluate(() => JSON.parse(window.bitoramaPage.form()));
export const text = (page, id) => page.evaluate((id) => document.getElementById(id).textContent, id);
export const value = (page, id) => page.evaluate((id) => document.getElementById(id).value, id);
export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
export const visible = (page, id) =>
    page.evaluate((id) => document.getElementById(id).checkVisibility(), id);

// Role, name and description as Chromium's accessibility tree has them.
export async function accessible(page, id) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
        const node = nodes.find((n) => !n.ignored) ?? nodes[0];
        return {
            role: node.role?.value ?? '',
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
        };
    } finally {
        await cdp.detach();
    }
}

// The message box, if one is open: its title and text.
export const message = (page) =>
    page.evaluate(() => {
        const box = document.getElementById('MessageBox');
        return box && box.open
            ? { title: box.querySelector('.messagetitle').textContent, text: box.querySelector('.messagetext').textContent }
            : null;
    });

// The message box once it has opened.
export async function waitMessage(page) {
    await page.waitForFunction(() => document.getElementById('MessageBox')?.open === true);
    return message(page);
}

// A touch on the middle of the element, as a finger gives it.
export async function touch(page, selector) {
    const box = await page.locator(selector).boundingBox();
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
}

// The address once it holds this number.
export async function waitAddress(page, hash) {
    await page.waitForFunction((hash) => location.hash === hash, hash);
    return new URL(page.url()).hash;
}

// The pixels of a part of the page as the screen shows it: `at(x, y)` gives
// [r, g, b] at page coordinates inside `clip`. The screenshot is decoded by a
// canvas in a page of its own, which leaves the page under test alone.
export async function pixels(page, clip) {
    const png = await page.screenshot({ clip });
    const viewer = await page.context().newPage();
    try {
        const data = await viewer.evaluate(async (url) => {
            const image = new Image();
            image.src = url;
            await image.decode();
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            // As base64, which crosses to the test far faster than an array.
            const bytes = context.getImageData(0, 0, image.width, image.height).data;
            let binary = '';
            for (let i = 0; i < bytes.length; i += 0x8000)
                binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
            return btoa(binary);
        }, 'data:image/png;base64,' + png.toString('base64'))
            .then((base64) => Buffer.from(base64, 'base64'));
        const x0 = Math.round(clip.x);
        const y0 = Math.round(clip.y);
        const width = Math.round(clip.width);
        return {
            at(x, y) {
                const k = ((Math.round(y) - y0) * width + (Math.round(x) - x0)) * 4;
                return [data[k], data[k + 1], data[k + 2]];
            },
        };
    } finally {
        await viewer.close();
    }
}

// The contrast ratio of two colours, 1 to 21, as WCAG defines it.
export function contrast(a, b) {
    const luminance = ([r, g, b]) => {
        const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// The box of an element in page coordinates.
export const box = (page, selector) =>
    page.evaluate((selector) => {
        const r = document.querySelector(selector).getBoundingClientRect();
        return { x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height };
    }, selector);
