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
    const names = { Ctrl: 'Control', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', Menu: 'ContextMenu' };
    return chord
        .split('+')
        .map((part) => (/^[A-Z]$/.test(part) ? 'Key' + part : /^[0-9]$/.test(part) ? 'Digit' + part : names[part] ?? part))
        .join('+');
}

const selectorOf = (name) =>
    name === 'CtrlUpDown+' ? '#CtrlUpDownUpButton' : name === 'CtrlUpDown-' ? '#CtrlUpDownDownButton' : '#' + name;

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
        case 'key':
            await page.keyboard.press(playwrightKeys(a));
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
async function found(page, what) {
    if (what === 'open' || what === 'closed') return page.isClosed() ? 'closed' : 'open';
    if (what === 'clipboard') return page.evaluate(() => navigator.clipboard.readText());
    const state = await page.evaluate(shownState);
    if (what === 'verdicts') return state.verdicts.length === 0 ? 'none' : state.verdicts.join('; ');
    return state[what];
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
        seen = await found(page, what);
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
            for (const step of row.steps) {
                if (step.verb === '=>') await check(page, step);
                else await play(page, step);
            }
            assert.deepEqual(page.problems, []);
        } finally {
            if (!page.isClosed()) await page.close();
        }
    });
}
