// The table of user steps and checks that the core's session test and the
// window's tests run too (tests/scenarios/keys_and_focus.txt), run in the
// page with real keys, clicks and the real clipboard: every row but those
// marked "only window", each in a fresh page.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { openBrowser, openPage } from './harness.mjs';

const tablePath = new URL('../../tests/scenarios/keys_and_focus.txt', import.meta.url);

// The table as tests/scenario_table.h reads it.
function readTable(text) {
    const table = [];
    text.split('\n').forEach((line, i) => {
        if (line === '' || line.startsWith('#')) return;
        if (line.startsWith('== ')) {
            table.push({ name: line.slice(3), only: '', steps: [] });
            return;
        }
        const row = table.at(-1);
        if (!row) return;
        const space = line.indexOf(' ');
        const verb = space < 0 ? line : line.slice(0, space);
        const argument = space < 0 ? '' : line.slice(space + 1);
        if (verb === 'only') row.only = argument;
        else row.steps.push({ verb, argument, line: i + 1 });
    });
    return table;
}

// "verdicts +2 -3" -> the verdict texts as the window shows them.
const verdictTexts = (list) =>
    list === 'none'
        ? []
        : list.split(/\s+/).map((word) => (word[0] === '+' ? '' : 'nicht ') + 'teilbar durch ' + word.slice(1) + '!!!');

// A chord as the table names it, as playwright presses it.
function playwrightKeys(chord) {
    const names = {
        Ctrl: 'Control',
        Left: 'ArrowLeft',
        Right: 'ArrowRight',
        Up: 'ArrowUp',
        Down: 'ArrowDown',
        Menu: 'ContextMenu',
        Plus: '+',
        Minus: '-',
        Asterisk: '*',
        Slash: '/',
    };
    return chord
        .split('+')
        .map((part) => (/^[A-Z]$/.test(part) ? 'Key' + part : /^[0-9]$/.test(part) ? 'Digit' + part : names[part] ?? part))
        .join('+');
}

const selectorOf = (name) =>
    name === 'CtrlUpDown+' ? '#CtrlUpDownUpButton' : name === 'CtrlUpDown-' ? '#CtrlUpDownDownButton' : '#' + name;

// Keys typing a character with Shift, as a German keyboard has them ("*" on
// the "+" key, "/" on the 7) or an English one ("+" on "="): what a browser
// sends for them, which playwright's English layout cannot press.
const shiftedKeys = {
    Asterisk: { key: '*', code: 'BracketRight', windowsVirtualKeyCode: 187 },
    Slash: { key: '/', code: 'Digit7', windowsVirtualKeyCode: 55 },
    Plus: { key: '+', code: 'Equal', windowsVirtualKeyCode: 187 },
};

async function pressShifted(page, key) {
    const cdp = await page.context().newCDPSession(page);
    try {
        const event = { ...shiftedKeys[key], text: shiftedKeys[key].key, modifiers: 8 };
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...event });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...event });
    } finally {
        await cdp.detach();
    }
}

// Every text the page's polite live regions took since the last step.
function listenToLiveRegions() {
    window.said = [];
    new MutationObserver((mutations) => {
        for (const mutation of mutations) {
            const target = mutation.target.nodeType === Node.ELEMENT_NODE ? mutation.target : mutation.target.parentElement;
            const region = target?.closest('[aria-live="polite"]');
            if (region?.textContent) window.said.push(region.textContent);
        }
    }).observe(document.body, { subtree: true, childList: true, characterData: true });
}

// What the page shows, read as a person would find it.
function shownState() {
    const active = document.activeElement;
    const menu = document.getElementById('NumberMenu');
    const box = document.getElementById('MessageBox');
    return {
        focus: active && active !== document.body && active !== document.documentElement ? active.id : 'none',
        total: document.getElementById('SumValueLabel').textContent,
        divisor: document.getElementById('CtrlEdit').value,
        verdicts: [...document.querySelectorAll('#GroupBox2 .staticText')]
            .filter((e) => e.checkVisibility() && /teilbar durch/.test(e.textContent))
            .map((e) => e.textContent)
            .sort(),
        message: box?.open ? box.querySelector('.messagetitle').textContent : 'none',
        menu: menu.hidden ? 'closed' : 'active ' + [...menu.querySelectorAll('.menuitem')].indexOf(active),
    };
}

// The learning aids as the page shows them, in the table's words.
function shownAids() {
    const aids = document.getElementById('Aids');
    const row = document.querySelector('#NumberMenu [aria-checked]');
    const shown = aids.checkVisibility();
    const checked = row.getAttribute('aria-checked') === 'true';
    // Each run of characters in a <mark> of the class, in brackets.
    const bracketed = (element, kind) => {
        let out = '';
        let open = false;
        for (const node of element.childNodes) {
            const marked = node.nodeType === Node.ELEMENT_NODE && node.classList.contains(kind);
            if (marked !== open) out += marked ? '[' : ']';
            open = marked;
            out += node.textContent;
        }
        return out.includes('[') ? out + (open ? ']' : '') : 'none';
    };
    const hexMarks = document.querySelector('.hexmarks');
    const bits = [];
    for (const button of document.querySelectorAll('.bitbutton')) {
        const n = Number(button.id.slice('BitButton'.length));
        const marked = button.classList.contains('changed');
        if (marked !== button.getAttribute('aria-label').endsWith(', geändert')) return { error: `bit ${n} marked unlike its name` };
        if (marked && getComputedStyle(button, '::after').content === 'none') return { error: `bit ${n} has no mark to see` };
        if (marked) bits.push(n);
    }
    const total = document.getElementById('SumValueLabel');
    const labels = (id) => [...document.querySelectorAll(`#${id} .part`)].map((part) => part.textContent).join(' | ');
    return {
        aids: shown && checked ? 'on' : !shown && !checked ? 'off' : `shown ${shown}, checked ${checked}`,
        sentence: (shown && document.getElementById('AidsSentence').textContent) || 'none',
        announced: window.said.at(-1) ?? 'none',
        'changed bits': bits.length ? bits.join(' ') : 'none',
        'changed total': bracketed(total, 'changed'),
        'changed hex': hexMarks?.checkVisibility() ? bracketed(hexMarks, 'changed') : 'none',
        'pointed total': bracketed(total, 'pointed'),
        'pointed panels':
            [...document.querySelectorAll('.statuspanel')]
                .map((panel, i) => (panel.querySelector('mark.pointed') ? i : -1))
                .filter((i) => i >= 0)
                .join(' ') || 'none',
        'group parts': labels('GroupParts'),
        'spelled parts': labels('SpelledParts'),
    };
}

// The centre of a control, where a mouse click lands; while a message is
// open, a place of the form behind it, outside the message's box.
async function clickPoint(page, name) {
    const place = await page.evaluate((selector) => {
        const element = document.querySelector(selector);
        element.scrollIntoView({ block: 'nearest' });
        const r = element.getBoundingClientRect();
        const x = r.left + r.width / 2;
        const y = r.top + r.height / 2;
        const box = document.getElementById('MessageBox');
        const b = box?.open ? box.getBoundingClientRect() : null;
        const onBox = b !== null && x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
        // Behind an open message the form is covered where it shows.
        const covered = b !== null && !document.getElementById('Form1').contains(document.elementFromPoint(x, y));
        return { x, y, onBox, covered, open: b !== null };
    }, selectorOf(name));
    assert.ok(!place.onBox, `${name} lies under the message's box: pick a place beside it`);
    assert.equal(place.covered, place.open, `${name}: the form behind the message is not covered there`);
    return place;
}

async function play(page, step) {
    const a = step.argument;
    switch (step.verb) {
        case 'focus':
            if (a === 'none') await page.evaluate(() => document.activeElement?.blur());
            else await page.focus('#' + a);
            return;
        case 'click': {
            const { x, y } = await clickPoint(page, a);
            await page.mouse.click(x, y);
            return;
        }
        case 'key': {
            const shifted = a.match(/^Shift\+(\w+)$/);
            if (shifted && shiftedKeys[shifted[1]]) await pressShifted(page, shifted[1]);
            else await page.keyboard.press(playwrightKeys(a));
            return;
        }
        case 'point':
            if (a === 'none') await page.mouse.move(0, 0);
            else await page.hover('#' + a);
            return;
        case 'clipboard':
            await page.evaluate((text) => navigator.clipboard.writeText(text), a);
            return;
        case 'menu': {
            const { x, y } = await clickPoint(page, 'SumValueLabel');
            await page.mouse.click(x, y, { button: 'right' });
            return;
        }
        case 'choose': {
            const { x, y } = await clickPoint(page, a);
            await page.mouse.click(x, y);
            return;
        }
        case 'hover': {
            const { x, y } = await clickPoint(page, a);
            await page.mouse.move(x, y);
            return;
        }
    }
    assert.fail(`line ${step.line}: unknown step ${step.verb}`);
}

// What a check finds in the page now.
async function found(page, what, want) {
    if (what === 'open' || what === 'closed') return page.isClosed() ? 'closed' : 'open';
    if (what === 'clipboard') return page.evaluate(() => navigator.clipboard.readText());
    const state = await page.evaluate(shownState);
    if (what === 'verdicts') return state.verdicts.length === 0 ? 'none' : state.verdicts.join('; ');
    if (what in state) return state[what];
    const aids = await page.evaluate(shownAids);
    if (aids.error) return aids.error;
    const which = what + ' ' + want.split(' ')[0];
    return which in aids ? want.split(' ')[0] + ' ' + aids[which] : aids[what];
}

// A check holds once the page has handled what came before it (a paste
// arrives a task after its key); it is read again for up to a second.
async function check(page, step) {
    const space = step.argument.indexOf(' ');
    const what = space < 0 ? step.argument : step.argument.slice(0, space);
    let want = space < 0 ? what : step.argument.slice(space + 1);
    if (what === 'verdicts') want = want === 'none' ? 'none' : verdictTexts(want).sort().join('; ');
    const end = Date.now() + 1000;
    let seen;
    for (;;) {
        seen = await found(page, what, want);
        if (seen === want || Date.now() > end) break;
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    assert.equal(seen, want, `line ${step.line}: ${step.argument}`);
}

const table = readTable(readFileSync(tablePath, 'utf8'));

let browser;
before(async () => {
    browser = await openBrowser();
});
after(() => browser?.close());

test('the table has rows for the page', () => {
    assert.ok(table.some((row) => row.only !== 'window'));
    assert.equal(new Set(table.map((row) => row.name)).size, table.length, 'every row has a name of its own');
});

for (const row of table.filter((row) => row.only !== 'window')) {
    test(row.name, async () => {
        const page = await openPage(browser, browser.url());
        try {
            // The setting the page keeps, as the row starts with it or none.
            const setting = row.steps[0]?.verb === 'setting' ? row.steps.shift().argument : '';
            const kept = await page.evaluate((on) => {
                const was = localStorage.length > 0;
                localStorage.clear();
                if (on) localStorage.setItem('bitorama.lernhilfen', '1');
                return was || on;
            }, setting === 'aids on');
            if (kept) {
                await page.reload();
                await page.waitForSelector('#Form1[data-ready]');
            }
            await page.evaluate(listenToLiveRegions);
            for (const step of row.steps) {
                if (step.verb === '=>') await check(page, step);
                else {
                    await page.evaluate(() => (window.said = []));
                    await play(page, step);
                }
            }
            assert.deepEqual(page.problems, []);
        } finally {
            if (!page.isClosed()) await page.close();
        }
    });
}
