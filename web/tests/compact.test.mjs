// The page on every screen: for a table of viewports -- phones, tablets,
// laptops and browser zoom steps, emulated by viewport and device scale --
// the described arrangement where the viewport holds it and the compact one
// otherwise, with no sideways scrolling, every control inside the width,
// bit targets and texts large enough, the total, hexadecimal value and
// number word in view at open and after a tap, and message boxes inside the
// viewport. Then the compact arrangement's keys and tab chain against the
// described one's, a walk of events against the native core, and a turn of
// the phone.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';
import { openBrowser, openPage, replay, touch, view, waitMessage } from './harness.mjs';

// A phone or tablet is emulated as one, with touch; zoom is the browser's
// CSS viewport at that device scale.
const screens = [
    { name: 'phone 320x568', width: 320, height: 568, mobile: true },
    { name: 'phone 360x640', width: 360, height: 640, mobile: true },
    { name: 'phone 400x800', width: 400, height: 800, mobile: true },
    { name: 'phone sideways 640x360', width: 640, height: 360, mobile: true },
    { name: 'tablet 768x1024', width: 768, height: 1024, mobile: true },
    { name: 'tablet sideways 1024x768', width: 1024, height: 768, mobile: true },
    { name: 'laptop 1366x768', width: 1366, height: 768 },
    { name: '1366x768 at 200 %', width: 683, height: 384, scale: 2 },
    { name: '1920x1080 at 300 %', width: 640, height: 360, scale: 3 },
    { name: '1280x800 at 150 %', width: 853, height: 533, scale: 1.5 },
    { name: '1366x768 at 50 %', width: 2732, height: 1536, scale: 0.5, described: true },
    { name: 'just holds the form 1533x469', width: 1533, height: 469, described: true },
    { name: 'desktop 1920x1080', width: 1920, height: 1080, described: true },
];

async function openScreen(screen, hash = '') {
    const viewport = { width: screen.width, height: screen.height };
    const browser = await openBrowser({
        viewport,
        deviceScaleFactor: screen.scale ?? 1,
        isMobile: screen.mobile === true,
        hasTouch: screen.mobile === true,
        reducedMotion: screen.reducedMotion ?? 'no-preference',
    });
    const page = await openPage(browser, browser.url('index.html', hash));
    await page.evaluate(() => document.fonts.ready);
    return { browser, page };
}

const arrangementOf = (page) => page.evaluate(() => JSON.parse(window.bitoramaPage.arrangement()));

// Everything the page lays out, hidden controls shown for the measure:
// what sticks out of the viewport's width, the bit buttons' smallest side,
// and every text smaller than 12 px.
function measure() {
    const width = document.documentElement.clientWidth;
    const hidden = [...document.querySelectorAll('#Form1 [hidden]')];
    for (const element of hidden) element.hidden = false;
    const outside = [];
    for (const element of document.querySelectorAll('#Form1 [id]')) {
        const r = element.getBoundingClientRect();
        if (r.left < 0 || r.right > width + 0.5) outside.push(`${element.id} ${r.left}..${r.right}`);
    }
    for (const element of hidden) element.hidden = true;
    const side = (b) => {
        const r = b.getBoundingClientRect();
        return Math.min(r.width, r.height);
    };
    const sides = [...document.querySelectorAll('.bitbutton')].map(side);
    const targets = ['CtrlUpDownUpButton', 'CtrlUpDownDownButton', 'TestAllBitBtn', 'OKBtn', 'RetryBtn', 'CloseBtn'];
    const small = [];
    for (const element of document.querySelectorAll('body *:not(noscript)')) {
        const ownText = [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim());
        const pixels = parseFloat(getComputedStyle(element).fontSize);
        if (ownText && pixels < 12) small.push(`${element.id || element.className} ${pixels}px`);
    }
    return {
        innerWidth,
        scrollWidth: document.documentElement.scrollWidth,
        clientWidth: width,
        outside,
        smallestSide: Math.min(...sides),
        smallestTarget: Math.min(...targets.map((id) => side(document.getElementById(id)))),
        small: [...new Set(small)],
    };
}

// Every coloured text whose colour is not the arrangement's, or reads at
// less than 4.5 : 1 on the button face.
function wrongColours() {
    const a = JSON.parse(window.bitoramaPage.arrangement());
    const luminance = (rgb) => {
        const [r, g, b] = rgb.match(/\d+/g).map((c) => {
            const v = c / 255;
            return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const face = luminance('rgb(239, 239, 239)');
    const hex = (rgb) => '#' + rgb.match(/\d+/g).map((c) => Number(c).toString(16).padStart(2, '0')).join('');
    const wrong = [];
    const check = (element, colour) => {
        const shown = getComputedStyle(element).color;
        const contrast = (face + 0.05) / (luminance(shown) + 0.05);
        if (hex(shown) !== colour || contrast < 4.5) wrong.push(`${element.id} ${shown} ${contrast.toFixed(2)}`);
    };
    for (const control of a.controls) if (control.colour) check(document.getElementById(control.name), control.colour);
    for (const label of document.querySelectorAll('.power')) check(label, a.bitRow.colour);
    return wrong;
}

// Each of the total, the hexadecimal value and the number word that is not
// whole in the viewport or is covered by something else.
const numberHidden = (page) =>
    page.evaluate(() =>
        ['SumValueLabel', 'HEXEdit', 'WordLabel'].filter((id) => {
            const element = document.getElementById(id);
            const r = element.getBoundingClientRect();
            if (r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight) return true;
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            // A disabled field takes no pointer: what it lies in is hit.
            const showing = element.disabled ? element.parentElement : element;
            return !showing.contains(hit) && !element.contains(hit);
        }),
    );

// The message box's rectangle against the viewport's.
const messageOutside = (page) =>
    page.evaluate(() => {
        const r = document.getElementById('MessageBox').getBoundingClientRect();
        return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight
            ? `${r.left},${r.top} ${r.width}x${r.height} in ${innerWidth}x${innerHeight}`
            : '';
    });

const paste = (page, text) =>
    page.evaluate((text) => {
        const data = new DataTransfer();
        data.setData('text/plain', text);
        document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, text);

for (const screen of screens) {
    test(`${screen.name}: fits the width, large enough, the number in view, messages inside`, async () => {
        const { browser, page } = await openScreen(screen);
        try {
            const compact = !screen.described;
            assert.equal((await arrangementOf(page)).kind, compact ? 'compact' : 'described');
            const m = await page.evaluate(measure);
            assert.equal(m.innerWidth, screen.width, 'the layout viewport keeps the screen width');
            assert.ok(m.scrollWidth <= m.clientWidth, `scrolls sideways: ${m.scrollWidth} > ${m.clientWidth}`);
            assert.deepEqual(m.outside, []);
            if (compact) {
                const comfortable = screen.width >= 400 ? 44 : 24;
                assert.ok(m.smallestSide >= 24, `bit button side ${m.smallestSide}`);
                if (screen.mobile) assert.ok(m.smallestSide >= comfortable, `bit button side ${m.smallestSide}`);
                assert.ok(m.smallestTarget >= comfortable, `arrow or run button side ${m.smallestTarget}`);
                assert.deepEqual(m.small, []);
                assert.deepEqual(await page.evaluate(wrongColours), []);
            }
            assert.deepEqual(await numberHidden(page), [], 'at open');

            // A tap on bit 0, then on bit 62 brought into view as a finger
            // or the wheel would.
            const tap = async (id) => {
                await page.locator('#' + id).scrollIntoViewIfNeeded();
                if (screen.mobile) await touch(page, '#' + id);
                else await page.click('#' + id);
            };
            await tap('BitButton0');
            assert.equal((await view(page)).total, '1');
            assert.deepEqual(await numberHidden(page), [], 'after a tap on bit 0');
            await tap('BitButton62');
            assert.equal((await view(page)).total, '4611686018427387905');
            assert.deepEqual(await numberHidden(page), [], 'after a tap on bit 62');

            // A refusal and the closing note open inside the viewport.
            await paste(page, 'zwölf Millionen ' + 'und noch mehr '.repeat(20));
            await waitMessage(page);
            assert.equal(await messageOutside(page), '');
            if (compact) assert.deepEqual((await page.evaluate(measure)).small, []);
            await page.keyboard.press('Enter');
            await page.locator('#CloseBtn').scrollIntoViewIfNeeded();
            await page.click('#CloseBtn');
            await waitMessage(page);
            assert.equal(await messageOutside(page), '');
            await page.keyboard.press('Escape');
            assert.deepEqual(page.problems, []);
        } finally {
            await browser.close();
        }
    });
}

test('every zoom step of the browser on a 1366x768 laptop, from 50 % to 300 %', async () => {
    const { browser, page } = await openScreen({ width: 1366, height: 768 });
    try {
        const wrong = [];
        for (const zoom of [0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3]) {
            const width = Math.floor(1366 / zoom);
            const height = Math.floor(768 / zoom);
            await page.setViewportSize({ width, height });
            const described = width >= 1533 && height >= 469;
            await page.waitForFunction(
                ([width, described]) => {
                    const a = JSON.parse(window.bitoramaPage.arrangement());
                    return described ? a.kind === 'described' : a.kind === 'compact' && a.clientWidth === width;
                },
                [width, described],
            );
            const m = await page.evaluate(measure);
            const at = `${Math.round(zoom * 100)} % (${width}x${height})`;
            if (m.scrollWidth > m.clientWidth || m.outside.length > 0) wrong.push(`${at}: wider than the viewport`);
            // With a mouse the form that fits the height comes before the
            // largest buttons.
            if (!described && (m.smallestSide < 24 || m.small.length > 0)) wrong.push(`${at}: too small`);
            // The focus on bit 0 brings the last row into view, the number stays.
            await page.focus('#BitButton62');
            await page.focus('#BitButton0');
            const hidden = await numberHidden(page);
            if (hidden.length > 0) wrong.push(`${at}: ${hidden} out of view`);
        }
        assert.deepEqual(wrong, []);
    } finally {
        await browser.close();
    }
});

test('the compact tab chain and keys behave as in the described arrangement', async () => {
    const keys = [
        ...Array(65).fill('Tab'),
        ...Array(4).fill('Shift+Tab'),
        'Enter',
        'Home',
        'ArrowRight',
        'ArrowRight',
        'Space',
        'ArrowUp',
        'End',
        'ArrowLeft',
        'Enter',
        'Control+ArrowUp',
        'Control+ArrowUp',
        'Alt+A',
        'Enter',
        'ArrowRight',
        'Space',
        'Alt+W',
        'Tab',
    ];
    const walk = async (screen) => {
        const { browser, page } = await openScreen(screen);
        try {
            const steps = [];
            const covered = [];
            for (const key of keys) {
                await page.keyboard.press(key);
                const step = await page.evaluate(() => {
                    const focused = document.activeElement;
                    const r = focused.getBoundingClientRect();
                    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
                    const v = JSON.parse(window.bitoramaPage.view());
                    const verdicts = Object.keys(v.controls).filter(
                        (name) => v.controls[name].visible && /teilbar durch/.test(document.getElementById(name).textContent),
                    ).length;
                    return {
                        state: `${focused.id} ${v.total} ${v.controls.CtrlEdit.text} ${verdicts}`,
                        inView: focused.contains(hit) && r.top >= 0 && r.bottom <= innerHeight,
                    };
                });
                steps.push(`${key}: ${step.state}`);
                if (!step.inView) covered.push(`${key}: ${step.state}`);
            }
            return { steps, covered, kind: (await arrangementOf(page)).kind };
        } finally {
            await browser.close();
        }
    };
    const described = await walk({ width: 1600, height: 600 });
    const compact = await walk({ width: 360, height: 640 });
    assert.equal(described.kind, 'described');
    assert.equal(compact.kind, 'compact');
    assert.deepEqual(compact.steps, described.steps);
    // The focused control is scrolled into view, never left under the
    // number band.
    assert.deepEqual(compact.covered, []);
});

test('a walk of taps, keys and pastes in the compact arrangement agrees with the native core', async () => {
    assert.ok(replay, 'BITORAMA_REPLAY must name the replay driver');
    let state = 20261215;
    const below = (n) => {
        state = (Math.imul(state, 1103515245) + 12345) >>> 0;
        return (state >>> 8) % n;
    };
    const events = [];
    for (let i = 0; i < 160; ++i) {
        const roll = below(100);
        if (roll < 55) {
            const n = below(63);
            events.push({ click: 'BitButton' + n, line: 'click BitButton' + n });
        } else if (roll < 65) {
            const up = below(2) === 0;
            events.push({
                click: up ? 'CtrlUpDownUpButton' : 'CtrlUpDownDownButton',
                line: up ? 'click CtrlUpDown 1' : 'click CtrlUpDown -1',
            });
        } else if (roll < 70) {
            const up = below(2) === 0;
            events.push({ key: up ? 'Control+ArrowUp' : 'Control+ArrowDown', line: up ? 'key Ctrl+Up' : 'key Ctrl+Down' });
        } else if (roll < 88) {
            const click = ['OKBtn', 'TestAllBitBtn', 'RetryBtn'][below(3)];
            events.push({ click, line: 'click ' + click });
        } else if (roll < 94) {
            const key = ['A', 'W'][below(2)];
            events.push({ key: 'Alt+' + key, line: 'key Alt+' + key });
        } else {
            const text = ['1.000.000', '0x7FFFFFFFFFFFFFFF', '12a', '-5', String(below(1 << 30))][below(5)];
            events.push({ paste: text, line: 'paste ' + text });
        }
    }
    const native = execFileSync(replay, { input: events.map((e) => e.line).join('\n') + '\n', maxBuffer: 1 << 26 })
        .toString()
        .trim()
        .split('\n')
        .map((line) => JSON.parse(line));
    assert.equal(native.length, events.length + 1);

    const { browser, page } = await openScreen({ width: 360, height: 640 });
    try {
        assert.equal((await arrangementOf(page)).kind, 'compact');
        assert.deepEqual(await view(page), native[0]);
        for (const [i, event] of events.entries()) {
            if (event.click) {
                // Clicked where it shows, once scrolled into view: a control
                // under the number band would miss the click.
                await page.locator('#' + event.click).scrollIntoViewIfNeeded();
                const box = await page.locator('#' + event.click).boundingBox();
                await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
            } else if (event.key) {
                await page.keyboard.press(event.key);
            } else {
                await paste(page, event.paste);
                if (await page.evaluate(() => document.getElementById('MessageBox')?.open === true))
                    await page.keyboard.press('Enter');
            }
            assert.deepEqual(await view(page), native[i + 1], `event ${i + 1}: ${event.line}`);
        }
        assert.deepEqual(page.problems, []);
    } finally {
        await browser.close();
    }
});

test('a turn of the phone lays the page out again, and the described form comes back whole', async () => {
    const { browser, page } = await openScreen({ width: 360, height: 640 });
    try {
        const upright = await arrangementOf(page);
        assert.equal(upright.clientWidth, 360);
        await page.setViewportSize({ width: 640, height: 360 });
        await page.waitForFunction(() => JSON.parse(window.bitoramaPage.arrangement()).clientWidth === 640);
        const m = await page.evaluate(measure);
        assert.ok(m.scrollWidth <= m.clientWidth);
        assert.deepEqual(m.outside, []);
        const button = await page.locator('#BitButton0').boundingBox();
        assert.equal(button.width, 44);
        assert.deepEqual(await numberHidden(page), []);

        // From a phone's width to the desktop's, the form as drawn: the
        // very picture of a page opened at that size.
        await page.setViewportSize({ width: 1600, height: 600 });
        await page.waitForFunction(() => JSON.parse(window.bitoramaPage.arrangement()).kind === 'described');
        await page.evaluate(() => window.scrollTo(0, 0));
        const shown = await page.screenshot();
        const fresh = await openPage(browser, browser.url(), { width: 1600, height: 600 });
        await fresh.evaluate(() => document.fonts.ready);
        assert.equal((await arrangementOf(fresh)).kind, 'described');
        await page.bringToFront();
        const again = await page.screenshot();
        await fresh.bringToFront();
        assert.ok(again.equals(shown) && shown.equals(await fresh.screenshot()), 'the described form after a compact one');
    } finally {
        await browser.close();
    }
});

// Every break between a group's digits and its name: for each group of the
// word label's text, the line box of its last digit and of its name's first
// letter, read from the rendered text; empty where each group keeps to one
// line.
function groupsBroken() {
    const label = document.getElementById('WordLabel');
    const node = label.firstChild;
    const text = node.textContent;
    const lineOf = (i) => {
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const rects = [...range.getClientRects()].filter((r) => r.width > 0);
        return Math.round(rects[0].top);
    };
    const broken = [];
    for (const match of text.matchAll(/(\d+)[ \u00a0]([A-Z][a-z]+)/g)) {
        const lastDigit = match.index + match[1].length - 1;
        const firstLetter = match.index + match[1].length + 1;
        if (lineOf(lastDigit) !== lineOf(firstLetter)) broken.push(`${match[1]} / ${match[2]}`);
    }
    return { broken, lines: new Set([...text].map((_, i) => (text[i].trim() ? lineOf(i) : null))).size - 1 };
}

test('the digits of a group and its word never part, at any width, and copy with ordinary spaces', async () => {
    const sizes = [
        [320, 568], [360, 640], [390, 844], [447, 900], [640, 360], [768, 1024], [820, 1180], [1024, 768],
        [1366, 657], [1366, 768], [781, 439], [683, 384],
    ];
    const { browser, page } = await openScreen({ width: 360, height: 640 }, '#zahl=4611686018427387904');
    try {
        const wrong = [];
        let wrapped = 0;
        for (const number of ['4611686018427387904', '9223372036854775807', '1073741824']) {
            await page.evaluate((n) => (location.hash = 'zahl=' + n), number);
            await page.waitForFunction((n) => JSON.parse(window.bitoramaPage.view()).total === n, number);
            for (const [width, height] of sizes) {
                await page.setViewportSize({ width, height });
                await page.waitForFunction((w) => JSON.parse(window.bitoramaPage.arrangement()).clientWidth === w, width);
                const { broken, lines } = await page.evaluate(groupsBroken);
                if (lines > 1) ++wrapped;
                if (broken.length > 0) wrong.push(`${number} at ${width}x${height}: ${broken.join(', ')}`);
            }
        }
        assert.deepEqual(wrong, []);
        assert.ok(wrapped > 0, 'the word wrapped at some width');
        // "Zahlwort kopieren" keeps the ordinary spaces the reader reads back.
        await page.focus('#BitButton0');
        await page.keyboard.press('Shift+F10');
        await page.click('#CopyWordAction');
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, '1 Milliarden 073 Millionen 741 Tausend 824');
        assert.equal(await page.evaluate(() => document.getElementById('WordLabel').textContent),
            '1\u00a0Milliarden 073\u00a0Millionen 741\u00a0Tausend 824');
    } finally {
        await browser.close();
    }
});

test('the German words are not offered for machine translation', async () => {
    const { browser, page } = await openScreen({ width: 360, height: 640 });
    try {
        for (const file of ['index.html', 'bitorama.html']) {
            await page.goto(browser.url(file));
            await page.waitForSelector('#Form1[data-ready]');
            const marks = await page.evaluate(() => [document.documentElement.lang, document.documentElement.translate]);
            assert.deepEqual(marks, ['de', false], file);
        }
        const manifest = await (await page.request.get(browser.url('bitorama.webmanifest'))).json();
        assert.equal(manifest.lang, 'de');
    } finally {
        await browser.close();
    }
});

// Every shown verdict that is not whole in the viewport, or is covered (by
// the number band, say), and the total where it is not in view with them.
function verdictsHidden() {
    const hidden = [];
    const covered = (element) => {
        const r = element.getBoundingClientRect();
        if (r.top < 0 || r.left < 0 || r.bottom > innerHeight + 0.5 || r.right > innerWidth + 0.5) return true;
        const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
        return !element.contains(hit);
    };
    const shown = [...document.querySelectorAll('[role=note]')].filter((v) => v.checkVisibility());
    for (const verdict of shown) if (covered(verdict)) hidden.push(verdict.textContent);
    if (covered(document.getElementById('SumValueLabel'))) hidden.push('the total');
    return { hidden, shown: shown.length };
}

// The verdicts once a smooth scroll has brought them into view, or as they
// stand after two seconds.
async function verdictsArrived(page) {
    for (let tries = 0; ; ++tries) {
        const found = await page.evaluate(verdictsHidden);
        if ((found.shown > 0 && found.hidden.length === 0) || tries === 40) return found;
        await page.waitForTimeout(50);
    }
}

test('after a run every shown verdict is in view with the total, however far the page was scrolled', async () => {
    const screens = [
        { name: 'laptop 1366x657', width: 1366, height: 657 },
        { name: 'laptop 1024x768', width: 1024, height: 768 },
        { name: 'phone 360x640', width: 360, height: 640, mobile: true },
        { name: 'phone 320x568', width: 320, height: 568, mobile: true },
        { name: 'phone sideways 640x360', width: 640, height: 360, mobile: true },
        { name: '1366x768 at 200 %', width: 683, height: 384, scale: 2 },
        { name: '1920x1080 at 200 %', width: 960, height: 540, scale: 2 },
        { name: '1920x1080 at 175 %', width: 1097, height: 617, scale: 1.75 },
    ];
    const wrong = [];
    for (const screen of screens) {
        const { browser, page } = await openScreen(screen);
        try {
            const check = async (what) => {
                const { hidden, shown } = await verdictsArrived(page);
                if (shown === 0) wrong.push(`${screen.name}, ${what}: no verdict shown`);
                if (hidden.length > 0) wrong.push(`${screen.name}, ${what}: ${hidden.join(', ')}`);
            };
            await page.locator('#BitButton62').scrollIntoViewIfNeeded();
            await page.click('#BitButton62');
            // "Alle" by mouse, from the top of the page and from its end.
            for (const from of ['top', 'end']) {
                await page.evaluate((from) => scrollTo(0, from === 'top' ? 0 : document.body.scrollHeight), from);
                await page.click('#TestAllBitBtn');
                await check(`Alle from the ${from}`);
                await page.click('#RetryBtn');
            }
            // "OK" by Enter and "Alle" by its key, the page at its top.
            await page.evaluate(() => scrollTo(0, 0));
            await page.focus('#OKBtn');
            await page.evaluate(() => scrollTo(0, 0));
            await page.keyboard.press('Enter');
            await check('Enter on OK');
            await page.keyboard.press('Enter'); // the reset, which has the focus
            await page.evaluate(() => scrollTo(0, 0));
            await page.keyboard.press('Alt+A');
            await check('Alt+A');
            assert.deepEqual(page.problems, []);
        } finally {
            await browser.close();
        }
    }
    assert.deepEqual(wrong, []);
});

test('the verdicts come into view at once where the learner asks for reduced motion', async () => {
    const { browser, page } = await openScreen({ width: 360, height: 640, mobile: true, reducedMotion: 'reduce' });
    try {
        await page.evaluate(() => scrollTo(0, 0));
        await page.focus('#BitButton0');
        await page.evaluate(() => scrollTo(0, 0));
        await page.keyboard.press('Alt+A');
        // No frame later: the scroll is made with the run.
        assert.deepEqual((await page.evaluate(verdictsHidden)).hidden, []);
    } finally {
        await browser.close();
    }
});
