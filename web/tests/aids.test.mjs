// The learning aids as the page adds them to the session's rules: the switch
// kept by the browser (and a browser that keeps nothing), the sentence in a
// polite live region, the parts of the words as a screen reader and a finger
// meet them, the marks in forced colours, a refused step's message, the
// address after a step and room for a finger. The keys and the marks of each
// step are rows of the shared table (scenarios.test.mjs).

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import {
    accessible,
    box,
    contrast,
    focused,
    openBrowser,
    openPage,
    pixels,
    text,
    touch,
    waitAddress,
    waitMessage,
} from './harness.mjs';

let browser;
before(async () => {
    browser = await openBrowser();
});
after(() => browser?.close());

const shown = (page) => page.evaluate(() => document.getElementById('Aids').checkVisibility());

// A page with the aids on, from a setting kept by an earlier visit.
async function withAids(hash = '', viewport) {
    const page = await openPage(browser, browser.url('index.html', hash), viewport);
    if (!(await shown(page))) {
        await page.keyboard.press('Alt+KeyL');
        await page.reload();
        await page.waitForSelector('#Form1[data-ready]');
    }
    return page;
}

test('the switch is kept for the next visit, and works where the browser keeps nothing', async () => {
    const page = await openPage(browser, browser.url());
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForSelector('#Form1[data-ready]');
    const row = () => page.evaluate(() => document.getElementById('LearningAidsAction').getAttribute('aria-checked'));
    assert.equal(await shown(page), false);
    assert.equal(await row(), 'false');
    await page.keyboard.press('Alt+KeyL');
    assert.equal(await shown(page), true);
    assert.equal(await row(), 'true');
    await page.reload();
    await page.waitForSelector('#Form1[data-ready]');
    assert.equal(await shown(page), true, 'kept across a reload');
    assert.equal(await row(), 'true');
    // Switched off by the menu's row, and off at the next visit.
    await page.keyboard.press('Shift+F10');
    await page.click('#LearningAidsAction');
    assert.equal(await shown(page), false);
    await page.reload();
    await page.waitForSelector('#Form1[data-ready]');
    assert.equal(await shown(page), false);
    assert.deepEqual(page.problems, []);
    await page.close();

    // A browser that refuses the storage (a private window, a file):
    // the aids work, and start off.
    const refusing = await browser.context.newPage();
    await refusing.addInitScript(() =>
        Object.defineProperty(window, 'localStorage', {
            get() {
                throw new DOMException('refused', 'SecurityError');
            },
        }),
    );
    const problems = [];
    refusing.on('pageerror', (error) => problems.push(error.message));
    await refusing.goto(browser.url());
    await refusing.waitForSelector('#Form1[data-ready]');
    assert.equal(await shown(refusing), false);
    await refusing.keyboard.press('Alt+KeyL');
    await refusing.click('#PlusOneBtn');
    assert.equal(await text(refusing, 'SumValueLabel'), '1');
    assert.deepEqual(problems, []);
    await refusing.close();
});

// What Chromium's accessibility tree has for the sentence's region.
async function liveText(page, id) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
        const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
        const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
        const node = nodes.find((n) => !n.ignored);
        const properties = Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value]));
        return { role: node.role.value, live: properties.live, name: node.name?.value ?? '' };
    } finally {
        await cdp.detach();
    }
}

test('the sentence of a step is shown and said politely, a repeated one again', async () => {
    const page = await withAids('#zahl=75');
    await page.click('#HalveBtn');
    const sentence = ':2: 75 : 2 = 37 Rest 1; das Bit 0 fällt heraus.';
    await page.waitForFunction((s) => document.getElementById('AidsSentence').textContent === s, sentence);
    const region = await liveText(page, 'AidsSentence');
    assert.deepEqual([region.role, region.live], ['status', 'polite']);
    assert.equal(await text(page, 'AidsSentence'), sentence);
    // The same sentence twice in a row (·2 at 0) reaches the region twice.
    await page.evaluate(() => {
        window.said = [];
        new MutationObserver(() => {
            const now = document.getElementById('AidsSentence').textContent;
            if (now) window.said.push(now);
        }).observe(document.getElementById('AidsSentence'), { childList: true, characterData: true, subtree: true });
    });
    await page.evaluate(() => (location.hash = '#zahl=0'));
    await page.waitForFunction(() => document.getElementById('SumValueLabel').textContent === '0');
    await page.click('#DoubleBtn');
    await page.click('#DoubleBtn');
    await page.waitForFunction(() => window.said.filter((s) => s.startsWith('·2')).length === 2);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('a part is heard with its places and its notes, and a tap marks its digits', async () => {
    const page = await withAids('#zahl=611000043', { width: 400, height: 800 });
    const unspoken = await accessible(page, 'SpelledPart1');
    assert.equal(unspoken.name, '0 Tausend — wird nicht gesprochen: Stellen 4 bis 6');
    const part = await accessible(page, 'SpelledPart2');
    assert.equal(part.role, 'button');
    assert.equal(part.name, 'dreiundvierzig: Stellen 1 bis 3');
    assert.equal(part.description, 'dreiundvierzig: erst 3 Einer, dann 4 Zehner');
    await page.evaluate(() => document.getElementById('SpelledPart2').scrollIntoView({ block: 'center' }));
    await touch(page, '#SpelledPart2');
    await page.waitForFunction(() => document.querySelector('#SumValueLabel mark.pointed')?.textContent === '043');
    assert.equal(await focused(page), 'SpelledPart2');
    // A finger has room: every control of the aids at least 44 by 44.
    const small = await page.evaluate(() =>
        [...document.querySelectorAll('#Aids button')]
            .map((b) => [b.id, b.getBoundingClientRect()])
            .filter(([, r]) => r.width < 44 || r.height < 44)
            .map(([id, r]) => `${id} ${r.width}x${r.height}`),
    );
    assert.deepEqual(small, []);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('a refused step says why in a message, and the address follows a step without history', async () => {
    const page = await withAids();
    const entries = await page.evaluate(() => history.length);
    await page.click('#MinusOneBtn');
    const refusal = await waitMessage(page);
    assert.equal(refusal.title, 'Lernhilfen');
    assert.match(refusal.text, /^−1 geht nicht: Die Zahl ist schon 0/);
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), 'MinusOneBtn');
    await page.click('#PlusOneBtn');
    await page.click('#DoubleBtn');
    assert.equal(await waitAddress(page, '#zahl=2'), '#zahl=2');
    assert.equal(await page.evaluate(() => history.length), entries);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('in forced colours a changed bit and a changed hex digit are marked by a shape', async () => {
    const page = await withAids('#zahl=7', { width: 1920, height: 1080 });
    await page.emulateMedia({ forcedColors: 'active' });
    await page.click('#PlusOneBtn');
    await page.focus('#BitButton10'); // no focus ring on the buttons compared
    // The foot of bit 3's button (changed) against bit 4's (not), row by row.
    const rows = async (n) => {
        const b = await box(page, `#BitButton${n}`);
        const shot = await pixels(page, { x: b.x, y: b.y, width: b.width, height: b.height });
        return Array.from({ length: 5 }, (_, i) => shot.at(b.x + b.width / 2, b.y + b.height - 2 - i));
    };
    const changed = await rows(3);
    const unchanged = await rows(4);
    assert.ok(
        changed.some((colour, i) => contrast(colour, unchanged[i]) >= 3),
        `bit 3 ${JSON.stringify(changed)} against bit 4 ${JSON.stringify(unchanged)}`,
    );
    // The hex digit "8" underlined below its glyph.
    const mark = await box(page, '.hexmarks mark.changed');
    const under = await pixels(page, { x: mark.x, y: mark.y, width: mark.width, height: mark.height + 4 });
    const ground = under.at(mark.x + 1, mark.y + 1);
    let line = 0;
    for (let x = Math.ceil(mark.x); x < mark.x + mark.width - 1; ++x)
        for (let y = Math.ceil(mark.y + mark.height - 4); y < mark.y + mark.height + 3; ++y)
            if (contrast(under.at(x, y), ground) >= 3) ++line;
    assert.ok(line >= mark.width, `an underline of ${line} pixels`);
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('axe-core finds nothing serious with the aids shown, on a large screen and a phone', async () => {
    const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    for (const viewport of [
        { width: 1920, height: 1080 },
        { width: 390, height: 844 },
    ]) {
        const page = await withAids('#zahl=1000043', viewport);
        await page.click('#PlusOneBtn');
        await page.hover('#SpelledPart2');
        await page.evaluate(axeSource);
        const results = await page.evaluate(() =>
            window.axe.run(document, { resultTypes: ['violations', 'incomplete'] }),
        );
        const findings = [...results.violations, ...results.incomplete]
            .filter((r) => ['serious', 'critical'].includes(r.impact) && r.id !== 'color-contrast')
            .map((r) => `${r.id}: ${r.nodes.map((n) => n.target.join(' ')).join(', ')}`);
        assert.deepEqual(findings, [], `${viewport.width}x${viewport.height}`);
        // The aids' own colours pass as well.
        const own = await page.evaluate(() =>
            window.axe.run({ include: [['#Aids'], ['#SumValueLabel'], ['.hexmarks']] }, { runOnly: ['color-contrast'] }),
        );
        assert.deepEqual(own.violations.map((r) => r.nodes.map((n) => n.target.join(' '))), []);
        assert.deepEqual(page.problems, []);
        await page.close();
    }
});

test('the aids fit a phone, a tablet and a laptop: inside the width, texts of 12 px, targets of 44', async () => {
    for (const viewport of [
        { width: 320, height: 568 },
        { width: 768, height: 1024 },
        { width: 1366, height: 657 },
    ]) {
        const page = await withAids('#zahl=7777777777777777777', viewport);
        await page.click('#HalveBtn');
        // The longest part pointed at: its places and notes shown as well.
        await page.hover('#SpelledParts .part:last-child');
        const size = `${viewport.width}x${viewport.height}`;
        const fit = await page.evaluate(() => {
            const width = document.documentElement.clientWidth;
            const aids = document.getElementById('Aids');
            const bar = document.getElementById('StatusBar1').getBoundingClientRect();
            const outside = [];
            const small = [];
            const targets = [];
            for (const element of [aids, ...aids.querySelectorAll('*')]) {
                const r = element.getBoundingClientRect();
                // Nor does a text run out of its box.
                const overflows = element.clientWidth > 0 && element.scrollWidth > element.clientWidth + 1;
                if (r.width > 0 && (r.left < 0 || r.right > width + 0.5 || overflows))
                    outside.push(element.id || element.className);
                const ownText = [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
                if (ownText && parseFloat(getComputedStyle(element).fontSize) < 12) small.push(element.id || element.className);
                if (element.tagName === 'BUTTON' && (r.width < 44 || r.height < 44)) targets.push(element.id);
            }
            return {
                compact: document.documentElement.classList.contains('compact'),
                sideways: document.documentElement.scrollWidth > width,
                below: aids.getBoundingClientRect().bottom <= bar.top + 0.5,
                outside,
                small,
                targets,
            };
        });
        assert.equal(fit.compact, viewport.width < 1533, size);
        assert.equal(fit.sideways, false, `${size} scrolls sideways`);
        assert.ok(fit.below, `${size}: the aids end above the status bar`);
        assert.deepEqual(fit.outside, [], size);
        if (fit.compact) {
            assert.deepEqual(fit.small, [], size);
            if (viewport.width >= 400) assert.deepEqual(fit.targets, [], size);
        }
        assert.deepEqual(page.problems, []);
        await page.close();
    }
});
