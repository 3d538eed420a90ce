// What the page adds to the session's rules, each once: the view rendered
// onto the elements, tooltips, the menu at the mouse and its entries, the
// clipboard as the browser gives it (and refuses it), a refusal shown as
// text, "Schließen" in a browser, touch, small screens and a dark desktop.
// Keys, focus, the menu's keys and messages are rows of the shared table
// (scenarios.test.mjs).

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { focused, message, openBrowser, openPage, text, touch, value, view, visible, waitMessage } from './harness.mjs';

let browser;
before(async () => {
    browser = await openBrowser();
});
after(() => browser?.close());

const fresh = () => openPage(browser, browser.url());
const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());
const setClipboard = (page, text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);
const shownVerdicts = (page) =>
    page.evaluate(() =>
        [...document.querySelectorAll('#GroupBox2 .staticText')].filter((e) => e.checkVisibility()).map((e) => e.textContent),
    );

test('clicks toggle bits and run, the reset starts again', async () => {
    const page = await fresh();
    await page.click('#BitButton1');
    await page.click('#BitButton2');
    assert.equal(await text(page, 'SumValueLabel'), '6');
    assert.equal(await value(page, 'HEXEdit'), '6');
    assert.equal(await text(page, 'StatusBar1Panel17'), '6');
    await page.click('#CtrlUpDownUpButton');
    assert.equal(await value(page, 'CtrlEdit'), '3');
    assert.equal(await text(page, 'NoteLabel1'), 'die Quersumme der Zahl muss durch 3 teilbar sein');
    await page.click('#OKBtn');
    assert.deepEqual(await shownVerdicts(page), ['teilbar durch 3!!!']);
    assert.deepEqual(
        await page.evaluate(() => ['OKBtn', 'TestAllBitBtn', 'RetryBtn'].map((id) => document.getElementById(id).disabled)),
        [true, true, false],
    );
    assert.equal(await focused(page), 'RetryBtn'); // the pressed button went: the next thing to press
    await page.click('#RetryBtn');
    assert.deepEqual(await shownVerdicts(page), []);
    assert.equal(await text(page, 'SumValueLabel'), '0');
    assert.equal(await focused(page), 'BitButton0');
    const colour = await page.evaluate(() => getComputedStyle(document.querySelector('#BitShape1 .circle')).backgroundColor);
    assert.equal(colour, 'rgb(128, 128, 128)');
    // At the ends the selector does not move.
    await page.click('#CtrlUpDownDownButton');
    await page.click('#CtrlUpDownDownButton');
    assert.equal(await value(page, 'CtrlEdit'), '2');
    assert.deepEqual(page.problems, []);
});

test('tooltips tell the working and the spelled-out word', async () => {
    const page = await fresh();
    for (const n of [0, 1, 2, 3]) await page.click(`#BitButton${n}`);
    await page.click('#TestAllBitBtn');
    const titles = await page.evaluate(() =>
        ['WordLabel', 'StaticText28', 'StaticText5', 'StaticText18', 'BitButton3'].map((id) => document.getElementById(id).title),
    );
    const { controls } = await view(page);
    assert.deepEqual(titles, [
        'fünfzehn',
        'fünfzehn',
        controls.StaticText5.description,
        controls.StaticText18.description,
        '2^3 = 8',
    ]);
    assert.match(titles[2], /^Quersumme .* = 6; 6 : 3 = 2 Rest 0/);
});

test('Ctrl+C and the number menu copy the total in its forms', async () => {
    const page = await fresh();
    for (const n of [0, 10, 62]) await page.click(`#BitButton${n}`);
    await page.keyboard.press('Control+c');
    assert.equal(await clipboard(page), '4.611.686.018.427.388.929');

    // A right click opens the menu where the mouse is.
    await page.click('#HEXEdit', { button: 'right', force: true });
    assert.ok(await visible(page, 'NumberMenu'));
    const entries = await page.evaluate(() => [...document.querySelectorAll('#NumberMenu .menuitem')].map((e) => e.textContent));
    assert.deepEqual(entries, [
        'Zahl kopierenStrg+C',
        'Ziffern kopieren',
        'Hexadezimal kopieren',
        'Zahlwort kopieren',
        'Zahlwort ausgeschrieben kopieren',
        'Zahl einfügenStrg+V',
        'LernhilfenAlt+L',
    ]);
    await page.click('#CopyDigitsAction');
    assert.ok(!(await visible(page, 'NumberMenu')));
    assert.equal(await clipboard(page), '4611686018427388929');

    // At the mouse, moved left as far as the page's visible area needs.
    for (const [x, y] of [
        [300, 200],
        [1500, 300],
    ]) {
        await page.mouse.click(x, y, { button: 'right' });
        const at = await page.evaluate(() => {
            const menu = document.getElementById('NumberMenu');
            const r = menu.getBoundingClientRect();
            return [r.left, r.top, document.documentElement.clientWidth - menu.offsetWidth];
        });
        assert.deepEqual(at.slice(0, 2), [Math.min(x, at[2]), y]);
        await page.keyboard.press('Escape');
    }
    assert.deepEqual(page.problems, []);
});

test('pasting loads a number by clicks or is refused in a modal message', async () => {
    const page = await fresh();
    await page.click('#BitButton0');
    await page.click('#OKBtn'); // verdicts of an earlier run stay
    await setClipboard(page, '1.000.000');
    await page.keyboard.press('Control+v');
    assert.equal(await text(page, 'SumValueLabel'), '1.000.000');
    assert.equal(await text(page, 'PotenzLabel'), '524.288'); // bit 19 was set last
    assert.deepEqual(await shownVerdicts(page), ['nicht teilbar durch 2!!!']);
    await setClipboard(page, '0x7FFFFFFFFFFFFFFF');
    await page.keyboard.press('Shift+Insert');
    assert.equal(await text(page, 'SumValueLabel'), '9.223.372.036.854.775.807');

    // Markup is text: refused, shown literally, nothing built from it.
    const markup = '<img src=x onerror=alert(1)>';
    await setClipboard(page, markup);
    await page.keyboard.press('Control+v');
    const refusal = await waitMessage(page);
    assert.equal(refusal.title, 'Zahl einfügen');
    assert.ok(refusal.text.startsWith(`Der eingefügte Text „${markup}“ ist keine gültige Zahl`), refusal.text);
    assert.equal(await page.evaluate(() => document.querySelectorAll('img').length), 0);
    await page.keyboard.press('Enter');
    assert.equal(await message(page), null);
    assert.equal(await focused(page), 'RetryBtn'); // where it was before the paste

    // A key pressed right after the message closes, before its close event
    // has come, belongs to the window.
    await page.keyboard.press('Control+ArrowUp');
    const selectorBefore = Number(await value(page, 'CtrlEdit'));
    await page.keyboard.press('Control+v');
    await waitMessage(page);
    const selectorAfter = await page.evaluate(() => {
        document.getElementById('MessageBoxOk').click();
        const key = { key: 'ArrowDown', code: 'ArrowDown', ctrlKey: true, bubbles: true, cancelable: true };
        document.activeElement.dispatchEvent(new KeyboardEvent('keydown', key));
        return document.getElementById('CtrlEdit').value;
    });
    assert.equal(selectorAfter, String(selectorBefore - 1));
    assert.equal(await focused(page), 'RetryBtn');

    assert.deepEqual(page.problems, []);
});

test('where the browser does not let the page read the clipboard, "Zahl einfügen" says so', async () => {
    const denying = await openBrowser();
    try {
        await denying.context.clearPermissions();
        const page = await openPage(denying, denying.url());
        await page.click('#BitButton4');
        await page.click('#SumValueLabel', { button: 'right' });
        await page.click('#PasteAction');
        const note = await waitMessage(page);
        assert.equal(note.title, 'Zahl einfügen');
        assert.match(note.text, /Strg\+V oder Umschalt\+Einfg/);
        await page.keyboard.press('Enter');
        assert.equal(await message(page), null);
        assert.equal(await focused(page), 'BitButton4');
        assert.equal(await text(page, 'SumValueLabel'), '16');
        // No unhandled rejection, no error.
        assert.deepEqual(page.problems, []);
    } finally {
        await denying.close();
    }
});

test('"Schließen" closes a page a script opened, or says how to close it', async () => {
    const page = await fresh();
    await page.keyboard.press('Alt+C');
    assert.equal((await waitMessage(page)).title, 'Schließen');
    await page.keyboard.press('Escape');
    assert.equal(await message(page), null);
    assert.equal(await focused(page), 'CloseBtn');
    await page.click('#BitButton4');
    await page.click('#CloseBtn');
    const note = await waitMessage(page);
    assert.equal(note.title, 'Schließen');
    assert.match(note.text, /nicht verloren/);
    await page.click('#MessageBoxOk');
    assert.equal(await text(page, 'SumValueLabel'), '16'); // nothing lost
    assert.equal(new URL(page.url()).hash, '#zahl=16'); // written before the note

    const [popup] = await Promise.all([
        page.waitForEvent('popup'),
        page.evaluate((url) => window.open(url, '_blank', 'popup'), browser.url()),
    ]);
    await popup.waitForSelector('#Form1[data-ready]');
    // The page may be gone before the click has been acknowledged.
    const clicked = popup.click('#CloseBtn').catch((error) => {
        if (!popup.isClosed()) throw error;
    });
    await Promise.all([popup.waitForEvent('close'), clicked]);
    assert.ok(popup.isClosed());
});

test('a tap works as a click', async () => {
    const page = await fresh();
    await touch(page, '#BitButton3');
    await page.waitForFunction(() => document.getElementById('SumValueLabel').textContent === '8');
    await touch(page, '#TestAllBitBtn');
    await page.waitForFunction(() => !document.getElementById('RetryBtn').disabled);
    assert.equal((await shownVerdicts(page)).length, 9);
});

test('small screens scroll, the focus stays in view, colours stay light', async () => {
    // 200 % zoom of a 1536 x 768 screen is a 768 x 384 page.
    for (const viewport of [
        { width: 1366, height: 768 },
        { width: 1024, height: 768 },
        { width: 390, height: 844 },
        { width: 768, height: 384 },
        { width: 820, height: 1180 }, // a tablet upright: the page is lower than the screen
    ]) {
        const page = await openPage(browser, browser.url(), viewport);
        const where = (id) =>
            page.evaluate((id) => {
                const r = document.getElementById(id).getBoundingClientRect();
                return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
            }, id);
        const inView = (r) => r.left >= 0 && r.top >= 0 && r.right <= viewport.width && r.bottom <= viewport.height;
        const label = JSON.stringify(viewport);
        assert.ok(inView(await where('BitButton0')), `${label}: the focused bit 0 is in view`);
        // These screens get the compact arrangement: its status bar, on as
        // many lines as its panels need, ends the page, and the page is at
        // least as high as the screen.
        const pageBottom = () =>
            page.evaluate(() => document.documentElement.scrollHeight - document.documentElement.scrollTop);
        const bar = await where('StatusBar1');
        assert.equal(Math.round(bar.bottom), await pageBottom(), label);
        assert.ok(bar.bottom >= viewport.height, label);
        // Every control can be scrolled to and clicked.
        await page.click('#CloseBtn');
        await waitMessage(page);
        await page.keyboard.press('Escape');
        await page.click('#StaticText27');
        assert.equal(Math.round((await where('StatusBar1')).bottom), await pageBottom(), label);
        // A control reached by Tab is scrolled into view, above the status bar.
        await page.focus('#BitButton62');
        await page.keyboard.press('Tab');
        const button = await where('TestAllBitBtn');
        assert.ok(inView(button) && button.bottom <= (await where('StatusBar1')).top + 1, `${label}: Alle in view`);
        await page.close();
    }
    const page = await fresh();
    await page.emulateMedia({ colorScheme: 'dark' });
    const colours = await page.evaluate(() =>
        ['Form1', 'HEXEdit', 'OKBtn'].map((id) => {
            const s = getComputedStyle(document.getElementById(id));
            return [s.backgroundColor, s.color];
        }),
    );
    assert.deepEqual(colours[0], ['rgb(239, 239, 239)', 'rgb(0, 0, 0)']);
    assert.deepEqual(colours[1], ['rgb(239, 239, 239)', 'rgb(0, 0, 0)']);
    assert.equal(colours[2][1], 'rgb(0, 0, 0)');
});
