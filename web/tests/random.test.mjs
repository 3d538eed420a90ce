// A few thousand random events in the page -- clicks on bit buttons, on the
// selector's arrows and on the run buttons (enabled or not), Ctrl+Up/Down,
// Alt+A, Alt+W and pastes of good and bad numbers -- and after every one
// the core's Display in the page equals the native core's for the same
// sequence (web/core/replay.cpp), and the page shows exactly that Display.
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
            events.push({ click: 'BitButton' + n, line: 'bit ' + n });
        } else if (roll < 65) {
            const up = random.below(2) === 0;
            events.push({ click: up ? 'CtrlUpDownUpButton' : 'CtrlUpDownDownButton', line: up ? 'up' : 'down' });
        } else if (roll < 70) {
            const up = random.below(2) === 0;
            events.push({ key: up ? 'Control+ArrowUp' : 'Control+ArrowDown', line: up ? 'up' : 'down' });
        } else if (roll < 90) {
            const [id, line] = random.pick([
                ['OKBtn', 'ok'],
                ['TestAllBitBtn', 'all'],
                ['RetryBtn', 'retry'],
            ]);
            events.push({ click: id, line });
        } else if (roll < 95) {
            const [key, line] = random.pick([
                ['Alt+A', 'all'],
                ['Alt+W', 'retry'],
            ]);
            events.push({ key, line });
        } else {
            const text = pasteText(random);
            events.push({ paste: text, line: 'paste ' + text.replace(/\\/g, '\\\\').replace(/\n/g, '\\n') });
        }
    }
    return events;
}

// One event dispatched inside the page: a click on the element (none on a
// disabled button), a key on the focused element, or a paste. A refusal's
// message is closed, as its OK button would, before the next event.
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
        const box = document.getElementById('MessageBox');
        if (box) {
            const closed = new Promise((resolve) => box.addEventListener('close', resolve, { once: true }));
            box.close();
            await closed;
        }
    }
}

// The Display as the page shows it, read from the elements, with the
// core's own as `core`; as JSON, which crosses to the test fastest.
function shownState() {
    const byId = (id) => document.getElementById(id);
    const hidden = (id) => byId(id).hidden;
    return JSON.stringify({
        PotenzLabel: byId('PotenzLabel').textContent,
        SumValueLabel: byId('SumValueLabel').textContent,
        WordShown: byId('WordLabel').textContent,
        SpelledOutWord: byId('WordLabel').title,
        HEXEdit: byId('HEXEdit').value,
        CtrlEdit: byId('CtrlEdit').value,
        NoteLabel1: byId('NoteLabel1').textContent,
        NoteLabel2: byId('NoteLabel2').textContent,
        NoteLabel2Visible: !hidden('NoteLabel2'),
        StatusBar1: [...document.querySelectorAll('#StatusBar1 .statuspanel')].map((p) => p.textContent),
        OKBtnEnabled: !byId('OKBtn').disabled,
        TestAllBitBtnEnabled: !byId('TestAllBitBtn').disabled,
        RetryBtnEnabled: !byId('RetryBtn').disabled,
        CtrlUpDownPosition: Number(byId('CtrlUpDown').getAttribute('aria-valuenow')),
        BitShapes: [...Array(63).keys()].map((n) => {
            const [r, g, b] = byId('BitShape' + n).firstChild.style.backgroundColor.match(/\d+/g).map(Number);
            return '#' + [r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('');
        }),
        VerdictVisible: [...Array(18).keys()].map((i) => !hidden('StaticText' + (i + 4))),
        VerdictWorking: [...Array(18).keys()].map((i) => byId('StaticText' + (i + 4)).title),
        RunOutcome: byId('RunOutcome').textContent,
        core: window.bitoramaPage.display(),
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
    const fieldsShown = Object.keys(JSON.parse(await page.evaluate(shownState))).filter((k) => k !== 'core');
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
        const shown = JSON.parse(shownJson);
        const where = `seed ${seed}, step ${step}, last events: ${recent.join(' | ')}`;
        if (shown.core !== nativeLines[step]) assert.deepEqual(JSON.parse(shown.core), native[step], where);
        const core = JSON.parse(shown.core);
        for (const field of fieldsShown) {
            if (JSON.stringify(shown[field]) !== JSON.stringify(core[field]))
                assert.deepEqual(shown[field], core[field], `${field} shown, ${where}`);
        }
    }
    assert.deepEqual(page.problems, []);
});
