// A few thousand random events in the page -- clicks on bit buttons, on the
// selector's arrows and on the run buttons (enabled or not), Ctrl+Up/Down,
// Alt+A, Alt+W and pastes of good and bad numbers -- and after every one
// the session's view in the page equals the native session's for the same
// sequence (web/core/replay.cpp), and the page shows exactly that view.
// The first events come as real input through the browser (mouse, keys,
// clipboard); the rest are dispatched inside the page as DOM events to the
// same elements and handlers, which is some ten times faster.
// BITORAMA_RANDOM_SEED picks another sequence for a one-off exploration.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, replay } from './harness.mjs';

const seed = Number(process.env.BITORAMA_RANDOM_SEED ?? 20240603);
const eventCount = 3000;
const realInputCount = 200;

function generator(seed) {
    let state = seed >>> 0;
    const next = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return { next, below: (n) => Math.floor(next() * n), pick: (items) => items[Math.floor(next() * items.length)] };
}

function pasteText(random) {
    let value = 0n;
    const bits = random.below(64);
    for (let i = 0; i < bits; ++i) value = (value << 1n) | BigInt(random.below(2));
    const digits = value.toString();
    return random.pick([
        digits,
        digits.replace(/\B(?=(\d{3})+(?!\d))/g, '.'),
        '0x' + value.toString(16).toUpperCase(),
        ` ${digits}\n`,
        '9223372036854775808',
        '-5',
        '1,5',
        '0.500',
        '12a',
        '',
        '<b>fett</b>',
    ]);
}

// Each event as the page gets it and as the replay driver reads it.
function makeEvents(random) {
    const events = [];
    for (let i = 0; i < eventCount; ++i) {
        const roll = random.below(100);
        if (roll < 55) {
            const n = random.below(63);
            events.push({ click: 'BitButton' + n, line: 'click BitButton' + n });
        } else if (roll < 65) {
            const up = random.below(2) === 0;
            events.push({
                click: up ? 'CtrlUpDownUpButton' : 'CtrlUpDownDownButton',
                line: up ? 'click CtrlUpDown 1' : 'click CtrlUpDown -1',
            });
        } else if (roll < 70) {
            const up = random.below(2) === 0;
            events.push({ key: up ? 'Control+ArrowUp' : 'Control+ArrowDown', line: up ? 'key Ctrl+Up' : 'key Ctrl+Down' });
        } else if (roll < 90) {
            const id = random.pick(['OKBtn', 'TestAllBitBtn', 'RetryBtn']);
            events.push({ click: id, line: 'click ' + id });
        } else if (roll < 95) {
            const key = random.pick(['A', 'W']);
            events.push({ key: 'Alt+' + key, line: 'key Alt+' + key });
        } else {
            const text = pasteText(random);
            events.push({ paste: text, line: 'paste ' + text.replace(/\\/g, '\\\\').replace(/\n/g, '\\n') });
        }
    }
    return events;
}

// One event dispatched inside the page: a click on the element (none on a
// disabled button), a key on the focused element, or a paste. A refusal's
// message is closed by its OK button before the next event.
async function dispatch(event) {
    if (event.click) {
        document.getElementById(event.click).click();
    } else if (event.key) {
        const [modifier, key] = event.key.split('+');
        const init = {
            key: key.length === 1 ? key.toLowerCase() : key,
            code: key.length === 1 ? 'Key' + key : key,
            ctrlKey: modifier === 'Control',
            altKey: modifier === 'Alt',
            bubbles: true,
            cancelable: true,
        };
        (document.activeElement ?? document.body).dispatchEvent(new KeyboardEvent('keydown', init));
    } else {
        const data = new DataTransfer();
        data.setData('text/plain', event.paste);
        document.body.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
        document.getElementById('MessageBoxOk')?.click();
    }
}

// The view as the page shows it, read from the elements, with the session's
// own as `core`; as JSON, which crosses to the test fastest.
function shownState() {
    const core = JSON.parse(window.bitoramaPage.view());
    const byId = (id) => document.getElementById(id);
    const controls = {};
    for (const [name, now] of Object.entries(core.controls)) {
        const element = byId(name);
        controls[name] = {
            ...(now.text === undefined ? {} : { text: element instanceof HTMLInputElement ? element.value : element.textContent }),
            visible: !element.hidden,
            enabled: !element.disabled,
            // A name of the core's own is the element's; without one the
            // element keeps what it has.
            accessibleName: now.accessibleName ? element.getAttribute('aria-label') : '',
            description: element.title,
        };
    }
    const colour = (element) => {
        const [r, g, b] = element.style.backgroundColor.match(/\d+/g).map(Number);
        return '#' + [r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('');
    };
    return JSON.stringify({
        shown: {
            controls,
            panels: [...document.querySelectorAll('#StatusBar1 .statuspanel')].map((p) => p.textContent),
            bits: [...Array(63).keys()].map((n) => ({
                set: byId('BitShape' + n).classList.contains('set'),
                fill: colour(byId('BitShape' + n).firstChild),
                button: byId('BitButton' + n).getAttribute('aria-label'),
                shape: byId('BitShape' + n).getAttribute('aria-label'),
                toolTip: byId('BitButton' + n).title,
            })),
            selector: Number(byId('CtrlUpDown').getAttribute('aria-valuenow')),
            runOutcome: byId('RunOutcome').textContent,
        },
        core: window.bitoramaPage.view(),
    });
}

let browser, page;
before(async () => {
    browser = await openBrowser();
    page = await openPage(browser, browser.url());
});
after(() => browser?.close());

test(`${eventCount} random events: the page's core and the native core agree, the page shows it`, async () => {
    assert.ok(replay, 'BITORAMA_REPLAY must name the replay driver');
    const random = generator(seed);
    const events = makeEvents(random);
    // Both sides print the same fields in the same order; lines compare as
    // they are after a round through JSON.
    const nativeLines = execFileSync(replay, { input: events.map((e) => e.line).join('\n') + '\n', maxBuffer: 1 << 28 })
        .toString()
        .trim()
        .split('\n')
        .map((line) => JSON.stringify(JSON.parse(line)));
    const native = nativeLines.map((line) => JSON.parse(line));
    assert.equal(native.length, events.length + 1);

    // Where to click: the page does not scroll at this size.
    const centres = await page.evaluate(() => {
        const out = {};
        for (const element of document.querySelectorAll('button[id]')) {
            const r = element.getBoundingClientRect();
            out[element.id] = [r.left + r.width / 2, r.top + r.height / 2];
        }
        return out;
    });
    await page.evaluate(`window.dispatchForTest = ${dispatch}; window.shownStateForTest = ${shownState};`);
    const recent = [];
    for (let step = 0; step <= events.length; ++step) {
        const event = events[step - 1];
        if (event) {
            recent.push(event.line);
            if (recent.length > 8) recent.shift();
            if (step > realInputCount) {
                // dispatched below, with the reading
            } else if (event.click) await page.mouse.click(...centres[event.click]);
            else if (event.key) await page.keyboard.press(event.key);
            else {
                await page.evaluate((t) => navigator.clipboard.writeText(t), event.paste);
                // The paste event may come after the key press has returned:
                // the refusal is looked for once the page has handled it.
                await page.evaluate(() => {
                    window.pastedForTest = new Promise((resolve) => {
                        document.addEventListener('paste', () => setTimeout(resolve), { once: true });
                        setTimeout(resolve, 5000);
                    });
                });
                await page.keyboard.press('Control+v');
                await page.evaluate(() => window.pastedForTest);
                const refused = await page.evaluate(() => document.getElementById('MessageBox')?.open === true);
                if (refused) {
                    await page.keyboard.press('Enter');
                    await page.waitForFunction(() => document.getElementById('MessageBox')?.open !== true);
                }
            }
        }
        const shownJson =
            step > realInputCount
                ? await page.evaluate(async (e) => (await window.dispatchForTest(e), window.shownStateForTest()), event)
                : await page.evaluate(shownState);
        const { shown, core: coreJson } = JSON.parse(shownJson);
        const where = `seed ${seed}, step ${step}, last events: ${recent.join(' | ')}`;
        if (coreJson !== nativeLines[step]) assert.deepEqual(JSON.parse(coreJson), native[step], where);
        const core = JSON.parse(coreJson);
        for (const [field, value] of Object.entries(shown)) {
            if (JSON.stringify(value) !== JSON.stringify(core[field]))
                assert.deepEqual(value, core[field], `${field} shown, ${where}`);
        }
    }
    assert.deepEqual(page.problems, []);
});
