// Each behaviour of the desktop window once, in the page: clicks, keys,
// focus after runs and resets, tooltips, copying, the number menu, pasting
// with its refusal, "Schließen", touch, small screens and a dark desktop.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { display, focused, message, openBrowser, openPage, text, touch, value, visible, waitMessage } from './harness.mjs';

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

test('keys: Enter, Space, Tab, the bit row, Alt+A/W/C, Ctrl+Up/Down', async () => {
    const page = await fresh();
    assert.equal(await focused(page), 'BitButton0');
    await page.keyboard.press('Enter'); // the focused bit button takes Enter
    assert.equal((await display(page)).TotalValue, '1');
    await page.keyboard.press('Space');
    assert.equal((await display(page)).TotalValue, '0');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'BitButton1');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(page), 'BitButton0');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await focused(page), 'BitButton1');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight'); // at bit 0 the focus stays
    assert.equal(await focused(page), 'BitButton0');
    await page.keyboard.press('Home');
    assert.equal(await focused(page), 'BitButton62');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(page), 'BitButton62');
    // After bit 62 the tab chain runs through the run buttons.
    const chain = [];
    for (let i = 0; i < 3; ++i) {
        await page.keyboard.press('Tab');
        chain.push(await focused(page));
    }
    assert.deepEqual(chain, ['TestAllBitBtn', 'OKBtn', 'CloseBtn']); // RetryBtn is disabled
    await page.focus('#BitButton62');
    await page.keyboard.press('Control+ArrowUp');
    await page.keyboard.press('Control+ArrowUp');
    assert.equal(await value(page, 'CtrlEdit'), '4');
    await page.keyboard.press('Control+ArrowDown');
    assert.equal(await value(page, 'CtrlEdit'), '3');
    assert.equal(await focused(page), 'BitButton62');

    // A click on a text or on the selector's arrows leaves the focus.
    await page.click('#StaticText2');
    await page.click('#CtrlUpDownUpButton');
    await page.click('#CtrlUpDownDownButton');
    assert.equal(await focused(page), 'BitButton62');
    // Enter with no button focused runs the check with the default button.
    await page.evaluate(() => document.activeElement.blur());
    assert.equal(await focused(page), '');
    await page.keyboard.press('Enter');
    assert.deepEqual(await shownVerdicts(page), ['nicht teilbar durch 3!!!']);
    await page.keyboard.press('Alt+W');
    assert.equal(await focused(page), 'BitButton0');
    assert.deepEqual(await shownVerdicts(page), []);
    await page.keyboard.press('Alt+A');
    assert.equal((await shownVerdicts(page)).length, 9);
    assert.equal(await focused(page), 'RetryBtn');
    await page.keyboard.press('Alt+A'); // disabled: nothing happens
    await page.keyboard.press('Enter'); // the focused "Wiederholen"
    assert.equal(await focused(page), 'BitButton0');
    assert.deepEqual(await shownVerdicts(page), []);
    await page.keyboard.press('Alt+C');
    assert.equal((await waitMessage(page)).title, 'Schließen');
    await page.keyboard.press('Escape');
    assert.deepEqual(page.problems, []);
});

test('tooltips tell the working and the spelled-out word', async () => {
    const page = await fresh();
    for (const n of [0, 1, 2, 3]) await page.click(`#BitButton${n}`);
    await page.click('#TestAllBitBtn');
    const titles = await page.evaluate(() =>
        ['WordLabel', 'StaticText28', 'StaticText5', 'StaticText18', 'BitButton3'].map((id) => document.getElementById(id).title),
    );
    assert.deepEqual(titles, [
        'fünfzehn',
        'fünfzehn',
        (await display(page)).VerdictWorking[1],
        (await display(page)).VerdictWorking[14],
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
    ]);
    await page.click('#CopyDigitsAction');
    assert.ok(!(await visible(page, 'NumberMenu')));
    assert.equal(await clipboard(page), '4611686018427388929');

    // The menu key opens it at the focused control; letters choose.
    await page.focus('#BitButton5');
    await page.keyboard.press('ContextMenu');
    assert.ok(await visible(page, 'NumberMenu'));
    await page.keyboard.press('h');
    assert.equal(await clipboard(page), '0x4000000000000401');
    assert.equal(await focused(page), 'BitButton5');
    await page.keyboard.press('Shift+F10');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await clipboard(page), (await display(page)).WordLabel);
    await page.keyboard.press('Shift+F10');
    await page.keyboard.press('a');
    assert.equal(await clipboard(page), (await display(page)).SpelledOutWord);
    await page.keyboard.press('Shift+F10');
    await page.keyboard.press('Escape');
    assert.ok(!(await visible(page, 'NumberMenu')));
    assert.equal(await focused(page), 'BitButton5');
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
    // Modal: the window under it takes no click.
    await page.mouse.click(1470 + 9 + 9, 8 + 40 + 70 + 12 + 1);
    assert.equal(await text(page, 'SumValueLabel'), '9.223.372.036.854.775.807');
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

    // The menu's "Zahl einfügen" reads the clipboard too.
    await setClipboard(page, '12');
    await page.click('#SumValueLabel', { button: 'right' });
    await page.click('#PasteAction');
    await page.waitForFunction(() => document.getElementById('SumValueLabel').textContent === '12');
    assert.deepEqual(page.problems, []);
});

test('"Schließen" closes a page a script opened, or says how to close it', async () => {
    const page = await fresh();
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
