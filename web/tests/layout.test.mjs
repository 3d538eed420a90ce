// The page against the form description: every control's box, face and
// colour, the status panels, the bit row's 63 columns, the fonts shipped
// with the page, and the ids, roles and names assistive technology reads.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { accessible, display, form, openBrowser, openPage } from './harness.mjs';

let browser, page, description;
before(async () => {
    browser = await openBrowser();
    page = await openPage(browser, browser.url());
    description = await form(page);
});
after(() => browser?.close());

// Boxes relative to the parent's box, hidden controls shown for the look.
function boxes(page) {
    return page.evaluate(() => {
        const out = {};
        const box = (element) => {
            const hidden = element.hidden;
            element.hidden = false;
            const r = element.getBoundingClientRect();
            const p = element.parentElement.getBoundingClientRect();
            element.hidden = hidden;
            const style = getComputedStyle(element);
            return {
                left: r.left - p.left,
                top: r.top - p.top,
                width: r.width,
                height: r.height,
                family: style.fontFamily,
                pixels: parseFloat(style.fontSize),
                bold: style.fontWeight === '700',
                italic: style.fontStyle === 'italic',
                colour: style.color,
                kerning: style.fontKerning,
                ligatures: style.fontVariantLigatures,
            };
        };
        for (const element of document.querySelectorAll('[id]')) out[element.id] = box(element);
        return out;
    });
}

const rgb = (hex) =>
    `rgb(${parseInt(hex.slice(1, 3), 16)}, ${parseInt(hex.slice(3, 5), 16)}, ${parseInt(hex.slice(5, 7), 16)})`;

test('every control sits at its place in its face and colour', async () => {
    const measured = await boxes(page);
    const wrong = [];
    for (const control of description.controls) {
        const box = measured[control.name];
        if (!box) {
            wrong.push(`${control.name}: no element with this id`);
            continue;
        }
        const expected = { left: control.left, top: control.top, width: control.width, height: control.height };
        // A fitted label grows with its text; its width as designed is
        // that of its starting caption, rounded to whole pixels.
        if (control.kind === 'fittedLabel') {
            delete expected.height;
            if (control.caption !== '0') delete expected.width;
        }
        for (const [field, want] of Object.entries(expected)) {
            if (Math.round(box[field]) !== want) wrong.push(`${control.name}.${field}: ${box[field]} instead of ${want}`);
        }
        const face = control.face;
        if (!box.family.startsWith(`"${face.family}"`) || box.pixels !== face.pixels ||
            box.bold !== face.bold || box.italic !== face.italic)
            wrong.push(`${control.name}: face ${box.family} ${box.pixels} ${box.bold} ${box.italic}`);
        if (control.colour && box.colour !== rgb(control.colour))
            wrong.push(`${control.name}: colour ${box.colour} instead of ${control.colour}`);
        if (box.kerning !== 'none' || box.ligatures !== 'none') wrong.push(`${control.name}: kerning or ligatures on`);
    }
    assert.deepEqual(wrong, []);
});

test('the bit row has its 63 columns, bit 0 on the right', async () => {
    const measured = await boxes(page);
    const wrong = [];
    const columns = description.bitColumns;
    assert.equal(columns.length, 63);
    for (const column of columns) {
        for (const part of ['shape', 'button']) {
            const box = measured[column[part].name];
            for (const field of ['left', 'top', 'width', 'height']) {
                if (Math.round(box[field]) !== column[part][field])
                    wrong.push(`${column[part].name}.${field}: ${box[field]} instead of ${column[part][field]}`);
            }
        }
        for (const part of ['base', 'exponent']) {
            const box = measured[column[part].name];
            if (box.left !== column[part].left || box.top !== column[part].top)
                wrong.push(`${column[part].name} at ${box.left}, ${box.top}`);
            const face = description.bitRow[part + 'Face'];
            if (box.pixels !== face.pixels || box.colour !== rgb(description.bitRow.colour))
                wrong.push(`${column[part].name}: ${box.pixels} px ${box.colour}`);
        }
        // The circle: 13 px across, 26 px below the top of its 13 x 65 box.
        const circle = await page.evaluate((id) => {
            const shape = document.getElementById(id);
            const c = shape.firstChild.getBoundingClientRect();
            const s = shape.getBoundingClientRect();
            return [c.left - s.left, c.top - s.top, c.width, c.height, getComputedStyle(shape.firstChild).backgroundColor];
        }, column.shape.name);
        if (circle.join() !== '0,26,13,13,rgb(128, 128, 128)') wrong.push(`${column.shape.name} circle ${circle}`);
    }
    assert.equal(columns[0].button.left, 1470);
    assert.equal(columns[62].button.left, 44);
    assert.deepEqual(wrong, []);
});

test('the status bar has its 19 panels, the last taking the rest', async () => {
    const panels = await page.evaluate(() =>
        [...document.querySelectorAll('#StatusBar1 .statuspanel')].map((p) => {
            const r = p.getBoundingClientRect();
            const bar = p.parentElement.getBoundingClientRect();
            return [r.left - bar.left, r.top - bar.top, r.width, r.height];
        }),
    );
    const widths = description.statusPanels;
    assert.equal(panels.length, 19);
    let left = 0;
    panels.forEach(([x, y, width, height], i) => {
        assert.equal(x, left, `panel ${i} left`);
        assert.equal(y, 2, `panel ${i} top`);
        assert.equal(height, 17, `panel ${i} height`);
        assert.equal(width, i < 18 ? widths[i] : 1533 - left, `panel ${i} width`);
        left += width;
    });
});

test('the faces are the Liberation files shipped with the page', async () => {
    const faces = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts].map((f) => `${f.family} ${f.weight} ${f.style} ${f.status}`).sort();
    });
    assert.deepEqual(faces, [
        'Liberation Mono 700 italic loaded',
        'Liberation Mono 700 normal loaded',
        'Liberation Sans 400 normal loaded',
        'Liberation Serif 700 italic loaded',
    ]);
    // Text widths are sums of advances, as in the desktop window: the
    // longest total in Liberation Mono Bold 19 px is 25 x 11.4 px.
    await page.click('#BitButton62');
    const width = await page.evaluate(() => document.getElementById('PotenzLabel').getBoundingClientRect().width);
    assert.equal(Math.round(width), Math.round((25 * 1229 * 19) / 2048));
});

test('roles, names and descriptions read as in the desktop window', async () => {
    const read = async (id) => {
        const a = await accessible(page, id);
        return [a.role, a.name, a.description];
    };
    await page.goto(browser.url()); // the address holds the number: start again at 0
    await page.waitForSelector('#Form1[data-ready]');
    assert.deepEqual(await read('BitButton5'), ['button', 'Bit 5, Wert 32, nicht gesetzt', '2^5 = 32']);
    assert.deepEqual(await read('BitShape5'), ['image', 'Bit 5 nicht gesetzt', '']);
    await page.click('#BitButton40');
    assert.deepEqual(await read('BitButton40'), [
        'button',
        'Bit 40, Wert 1.099.511.627.776, gesetzt',
        '2^40 = 1.099.511.627.776',
    ]);
    assert.deepEqual((await read('BitShape40')).slice(0, 2), ['image', 'Bit 40 gesetzt']);
    assert.deepEqual((await read('HEXEdit')).slice(0, 2), ['textbox', 'HEX']);
    assert.deepEqual((await read('CtrlEdit')).slice(0, 2), ['textbox', 'Teiler']);
    assert.deepEqual((await read('CtrlUpDown')).slice(0, 2), ['spinbutton', 'Teiler wählen']);
    assert.deepEqual((await read('CtrlUpDownUpButton')).slice(0, 2), ['button', 'Teiler erhöhen']);
    assert.deepEqual((await read('CtrlUpDownDownButton')).slice(0, 2), ['button', 'Teiler verringern']);
    assert.deepEqual((await read('TestAllBitBtn')).slice(0, 2), ['button', 'Alle']);
    assert.deepEqual((await read('RetryBtn')).slice(0, 2), ['button', 'Wiederholen']);
    assert.deepEqual((await read('CloseBtn')).slice(0, 2), ['button', 'Schließen']);
    assert.deepEqual((await read('GroupBox2')).slice(0, 2), ['group', 'Prüfung auf Teilbarkeit']);
    assert.equal((await read('StatusBar1'))[0], 'status');
    // The working and the spelled-out word as descriptions.
    const word = (await display(page)).SpelledOutWord;
    assert.match(word, /^eine Billion/);
    assert.deepEqual(await read('WordLabel'), ['generic', '', word]);
    assert.deepEqual(await read('StaticText28'), ['generic', '', word]);
    await page.click('#TestAllBitBtn');
    // A verdict is a note named by its text, with the working as its description.
    const verdict = await read('StaticText20');
    assert.equal(await page.textContent('#StaticText20'), 'nicht teilbar durch 9!!!');
    assert.deepEqual(verdict.slice(0, 2), ['note', 'nicht teilbar durch 9!!!']);
    assert.equal(verdict[2], (await display(page)).VerdictWorking[20 - 4]);
    assert.match(verdict[2], /^Quersumme .* = 61; 61 : 9 = 6 Rest 7/);
});
