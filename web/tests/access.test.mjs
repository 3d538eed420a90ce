// The page for learners who do not see it as drawn: axe-core's rules, the
// landmark and heading, the sentence a screen reader hears after a run (read
// from Chromium's accessibility tree), the keyboard focus ring's thickness and
// contrast, and set and clear bits and disabled buttons in forced colours.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { accessible, box, contrast, openBrowser, openPage, pixels } from './harness.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The one finding accepted: the window's own colours (red powers of two,
// green and red verdicts, grey disabled captions on grey) are those of the
// desktop window the page reproduces, below 4.5 : 1 in places.
const acceptedRules = ['color-contrast'];

let browser;
before(async () => {
    browser = await openBrowser();
});
after(() => browser?.close());

// Findings of impact "serious" or "critical", whether axe is sure of them or
// asks for a review, apart from the accepted rule.
async function axeFindings(page) {
    await page.evaluate(axeSource); // through the browser's debugger, as the page's CSP allows no other script
    const results = await page.evaluate(() =>
        window.axe.run(document, { resultTypes: ['violations', 'incomplete'] }),
    );
    const findings = [...results.violations, ...results.incomplete]
        .filter((r) => ['serious', 'critical'].includes(r.impact) && !acceptedRules.includes(r.id))
        .map((r) => `${r.id} (${r.impact}): ${r.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    return { findings, passed: results.passes.map((r) => r.id) };
}

test('axe-core finds nothing serious but the window colours, on a large screen and a phone', async () => {
    for (const viewport of [
        { width: 1920, height: 1080 },
        { width: 390, height: 844 },
    ]) {
        const page = await openPage(browser, browser.url(), viewport);
        const size = `${viewport.width}x${viewport.height}`;
        for (const [state, act] of [
            ['at start', async () => {}],
            ['after a run', () => page.click('#TestAllBitBtn')],
            ['with the number menu open', () => page.keyboard.press('Shift+F10')],
            ['with a message box open', () => page.evaluate(() => (location.hash = '#zahl=x'))],
        ]) {
            await act();
            if (state.includes('message')) await page.waitForSelector('#MessageBox[open]');
            const { findings, passed } = await axeFindings(page);
            assert.deepEqual(findings, [], `${size} ${state}`);
            // Behind a modal box the page is inert and these rules do not apply.
            if (!state.includes('message')) {
                for (const rule of ['landmark-one-main', 'page-has-heading-one', 'aria-prohibited-attr'])
                    assert.ok(passed.includes(rule), `${rule} passes ${size} ${state}`);
            }
        }
        assert.deepEqual(page.problems, []);
        await page.close();
    }
});

// Text of an element as Chromium's accessibility tree has it, with its role
// and live-region properties.
async function liveRegion(page, id) {
    const cdp = await page.context().newCDPSession(page);
    try {
        await cdp.send('Accessibility.enable');
        const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
        const node = nodes.find((n) => !n.ignored);
        const properties = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value]));
        const texts = [];
        const walk = async (id) => {
            const { nodes } = await cdp.send('Accessibility.getChildAXNodes', { id });
            for (const child of nodes) {
                if (child.role?.value === 'StaticText') texts.push(child.name.value);
                else await walk(child.nodeId);
            }
        };
        await walk(node.nodeId);
        return { role: node.role.value, live: properties.live, atomic: properties.atomic, text: texts.join('') };
    } finally {
        await cdp.detach();
    }
}

test('a screen reader hears the outcome of a run once, and nothing for a toggle', async () => {
    const page = await openPage(browser, browser.url('index.html', '#zahl=104'));
    const outcome = () => liveRegion(page, 'RunOutcome');
    assert.deepEqual(await outcome(), { role: 'status', live: 'polite', atomic: true, text: '' });
    await page.click('#TestAllBitBtn');
    const sentence = 'Teilbar durch 2, 4 und 8; nicht teilbar durch 3, 5, 6, 7, 9 und 10.';
    await page.waitForFunction(() => document.getElementById('RunOutcome').textContent !== '');
    assert.equal((await outcome()).text, sentence);
    // Toggles after the run change nothing that is said; the reset empties it.
    await page.click('#BitButton0');
    await page.click('#BitButton0');
    assert.equal(await page.evaluate(() => document.getElementById('RunOutcome').textContent), sentence);
    await page.click('#RetryBtn');
    assert.equal((await outcome()).text, '');
    await page.click('#BitButton1');
    assert.equal((await outcome()).text, '', 'a toggle says nothing through the live region');
    // A single check says its verdict.
    await page.click('#OKBtn');
    await page.waitForFunction(() => document.getElementById('RunOutcome').textContent !== '');
    assert.equal((await outcome()).text, 'Teilbar durch 2.');
    // The verdict on screen is named by its text, the working its description.
    const verdict = await accessible(page, 'StaticText4');
    assert.deepEqual([verdict.role, verdict.name], ['note', 'teilbar durch 2!!!']);
    assert.match(verdict.description, /^Bit 0 ist 0/);
    assert.deepEqual(page.problems, []);
});

test('one main landmark named by the one level-one heading, the window title', async () => {
    const page = await openPage(browser, browser.url());
    const title = 'Anwendung der Zifferkunde auf sehr große Zahlen';
    assert.deepEqual(
        await page.evaluate(() => [document.querySelectorAll('main, [role=main]').length, document.querySelectorAll('h1').length]),
        [1, 1],
    );
    assert.deepEqual((await accessible(page, 'Main')).name, title);
    const heading = await accessible(page, 'Heading');
    assert.deepEqual([heading.role, heading.name], ['heading', title]);
    assert.equal(await page.evaluate(() => document.getElementById('Form1').getAttributeNames().filter((a) => a.startsWith('aria-')).length), 0);
});

// Rows of pixels from an element's outer edge inwards, at the middle of each
// side, focused and not: how many pixels deep the focused look differs from
// the unfocused one by at least 3 : 1, and how the ring stands against the
// pixel just outside it.
async function focusRing(page, selector, elsewhere) {
    const b = await box(page, selector);
    const clip = { x: b.x - 3, y: b.y - 3, width: b.width + 6, height: b.height + 6 };
    await page.focus(selector);
    const focused = await pixels(page, clip);
    await page.focus(elsewhere);
    const unfocused = await pixels(page, clip);
    const cx = b.x + Math.floor(b.width / 2);
    const cy = b.y + Math.floor(b.height / 2);
    const sides = {
        left: (i) => [b.x + i, cy],
        right: (i) => [b.x + b.width - 1 - i, cy],
        top: (i) => [cx, b.y + i],
        bottom: (i) => [cx, b.y + b.height - 1 - i],
    };
    const outside = { left: [-1, 0], right: [1, 0], top: [0, -1], bottom: [0, 1] };
    const out = {};
    for (const [side, at] of Object.entries(sides)) {
        let depth = 0;
        while (depth < 6 && contrast(focused.at(...at(depth)), unfocused.at(...at(depth))) >= 3) ++depth;
        const [x, y] = at(0);
        const [dx, dy] = outside[side];
        out[side] = { depth, againstOutside: contrast(focused.at(x, y), focused.at(x + dx, y + dy)) };
    }
    return out;
}

test('the keyboard focus is a ring of at least 2 px and 3 : 1', async () => {
    const page = await openPage(browser, browser.url(), { width: 1920, height: 1080 });
    for (const [selector, elsewhere] of [
        ['#BitButton0', '#BitButton1'],
        ['#BitButton40', '#BitButton0'],
        ['#TestAllBitBtn', '#BitButton0'],
        ['#CloseBtn', '#BitButton0'],
    ]) {
        for (const [side, { depth, againstOutside }] of Object.entries(await focusRing(page, selector, elsewhere))) {
            assert.ok(depth >= 2, `${selector} ${side}: ring ${depth} px deep`);
            assert.ok(againstOutside >= 3, `${selector} ${side}: ${againstOutside.toFixed(2)} : 1 against its surroundings`);
        }
    }
    assert.deepEqual(page.problems, []);
});

test('in forced colours set and clear bits, enabled and disabled buttons look different', async () => {
    const page = await openPage(browser, browser.url('index.html', '#zahl=33'), { width: 1920, height: 1080 });
    await page.emulateMedia({ forcedColors: 'active' });
    await page.click('#OKBtn'); // OK and "Alle" disabled, "Wiederholen" and "Schließen" enabled
    await page.focus('#BitButton10'); // no focus ring on the buttons compared
    const row = await box(page, '#BitRow');
    const frame = await box(page, '#Form1');
    const shot = await pixels(page, { x: 0, y: 0, width: Math.ceil(frame.x + frame.width), height: Math.ceil(frame.y + frame.height) });
    // The middle of each indicator circle: bits 0 and 5 set, the others clear.
    const middles = await page.evaluate(() =>
        [...document.querySelectorAll('.bitshape .circle')].map((c) => {
            const r = c.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];
        }),
    );
    assert.equal(middles.length, 63);
    assert.ok(middles.every(([, y]) => y > row.y));
    const colours = middles.map(([x, y]) => shot.at(x, y).join());
    const set = new Set(colours.filter((_, n) => n === 0 || n === 5));
    const clear = new Set(colours.filter((_, n) => n !== 0 && n !== 5));
    assert.equal(set.size, 1, 'every set bit alike');
    assert.equal(clear.size, 1, 'every clear bit alike');
    const [setColour] = [...set].map((c) => c.split(',').map(Number));
    const [clearColour] = [...clear].map((c) => c.split(',').map(Number));
    assert.ok(contrast(setColour, clearColour) >= 3, `set ${setColour}, clear ${clearColour}`);

    // A button's top edge, between the rounded corners: the share of its
    // pixels in the edge's own colour, unlike the face's.
    const edge = async (id) => {
        const b = await box(page, '#' + id);
        const face = shot.at(b.x + 3, b.y + 3);
        const y = b.y;
        let drawn = 0;
        let count = 0;
        for (let x = b.x + 4; x < b.x + b.width - 4; ++x, ++count) if (contrast(shot.at(x, y), face) >= 1.5) ++drawn;
        return drawn / count;
    };
    for (const id of ['RetryBtn', 'CloseBtn']) assert.ok((await edge(id)) > 0.95, `${id} enabled: a whole frame`);
    for (const id of ['OKBtn', 'TestAllBitBtn']) {
        const share = await edge(id);
        assert.ok(share > 0.2 && share < 0.8, `${id} disabled: a broken frame (${share.toFixed(2)})`);
    }
    assert.deepEqual(page.problems, []);
});
