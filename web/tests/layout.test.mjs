// The page against the form description: every control's box, face and
// colour, the status panels, the bit row's 63 columns, the fonts shipped
// with the page, and the ids, roles and names assistive technology reads.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { accessible, form, openBrowser, openPage, view } from './harness.mjs';
import { columnsOutOfPlace, controlsOutOfPlace, measure } from './places.mjs';

let browser, page, description;
before(async () => {
    browser = await openBrowser();
    page = await openPage(browser, browser.url());
    description = await form(page);
});
after(() => browser?.close());

test('every control sits at its place in its face and colour', async () => {
    assert.deepEqual(controlsOutOfPlace(description, await page.evaluate(measure)), []);
});

// The style sheet's window colours come from the core's light palette; a
// role the shell leaves unset would leave its rules without a colour.
test('the face, frames and greyed texts are in the core palette\'s colours', async () => {
    const palette = JSON.parse(await page.evaluate(() => window.bitoramaPage.palette()));
    const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;
    const colour = (role, state = 'active') => rgb(palette.find((entry) => entry.role === role)[state]);
    const shown = await page.evaluate(() => {
        const style = (selector) => getComputedStyle(document.querySelector(selector));
        const disabled = document.querySelector('button:disabled');
        return {
            face: style('#Form1').backgroundColor,
            text: style('body').color,
            panel: style('.panel').boxShadow,
            frame: style('.statuspanel').boxShadow,
            edge: style('#Form1').boxShadow,
            greyed: disabled && getComputedStyle(disabled).color,
        };
    });
    assert.equal(shown.face, colour('Window'));
    assert.equal(shown.text, colour('WindowText'));
    const bevel = (upper, lower) => `${upper} 1px 1px 0px 0px inset, ${lower} -1px -1px 0px 0px inset`;
    assert.equal(shown.panel, bevel(colour('Light'), colour('Dark')));
    assert.equal(shown.frame, bevel(colour('Dark'), colour('Light')));
    assert.equal(shown.edge, `${colour('Shadow')} 0px 0px 0px 1px`);
    assert.equal(shown.greyed, colour('ButtonText', 'disabled'));
});

test('the bit row has its 63 columns, bit 0 on the right', async () => {
    const columns = description.bitColumns;
    assert.equal(columns.length, 63);
    assert.deepEqual(columnsOutOfPlace(description, await page.evaluate(measure)), []);
    assert.equal(columns[0].button.left, 1470);
    assert.equal(columns[62].button.left, 44);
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

// The picture buttons show the core's shapes: each shape, in its order, has
// its outline where the core's geometry puts it (worked out here from the
// numbers, not from the page's SVG), in its pen and its fill.
test('the button pictures are drawn from the core\'s shapes', async () => {
    const { grid, pictures } = JSON.parse(await page.evaluate(() => window.bitoramaPage.pictures()));
    const wrong = await page.evaluate(
        ({ grid, pictures }) => {
            const wrong = [];
            const rgb = (hex) => `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;
            // Points on the outline, and points just outside the pen's reach.
            const onOutline = (shape) => {
                const { kind } = shape;
                if (kind === 'circle') return [[shape.cx + shape.r, shape.cy], [shape.cx, shape.cy - shape.r]];
                if (kind === 'rectangle') {
                    const { left: l, top: t, width: w, height: h } = shape;
                    return [[l, t], [l + w / 2, t], [l + w, t + h / 2], [l + w, t + h], [l, t + h / 2]];
                }
                if (kind === 'arc') {
                    const rx = shape.width / 2, ry = shape.height / 2;
                    const at = (degrees) => [
                        shape.left + rx + rx * Math.cos((degrees * Math.PI) / 180),
                        shape.top + ry - ry * Math.sin((degrees * Math.PI) / 180),
                    ];
                    return [0.05, 0.3, 0.5, 0.7, 0.95].map((t) => at(shape.start + t * shape.span));
                }
                const corners = [...shape.d.matchAll(/([MLZ])(?:(-?[\d.]+) (-?[\d.]+))?/g)];
                const points = [];
                let first = null, last = null;
                for (const [, verb, x, y] of corners) {
                    const next = verb === 'Z' ? first : [Number(x), Number(y)];
                    if (verb === 'M') first = next;
                    else points.push(next, [(last[0] + next[0]) / 2, (last[1] + next[1]) / 2]);
                    last = next;
                }
                return points;
            };
            const beyond = (shape) => {
                const reach = (shape.stroke?.width ?? 0) / 2 + 0.3;
                if (shape.kind === 'arc') {
                    // The middle of the gap the arc leaves open.
                    const rx = shape.width / 2, ry = shape.height / 2;
                    const gap = ((shape.start + shape.span / 2 + 180) * Math.PI) / 180;
                    return [[shape.left + rx + rx * Math.cos(gap), shape.top + ry - ry * Math.sin(gap)]];
                }
                if (shape.kind === 'circle') return [[shape.cx + shape.r + reach, shape.cy]];
                if (shape.kind === 'rectangle') return [[shape.left - reach, shape.top + shape.height / 2]];
                return [];
            };
            for (const picture of pictures) {
                const button = [...document.querySelectorAll('.pictureButton')].find(
                    (b) => b.querySelector('.picture-' + picture.kind.toLowerCase()),
                );
                const svg = button?.querySelector('svg');
                const drawn = svg?.querySelector(':scope > g');
                const name = picture.kind;
                if (!svg) {
                    wrong.push(`${name}: no picture`);
                    continue;
                }
                if (svg.viewBox.baseVal.width !== grid || svg.viewBox.baseVal.height !== grid)
                    wrong.push(`${name}: not on the ${grid} grid`);
                if (drawn?.children.length !== picture.shapes.length) wrong.push(`${name}: ${drawn?.children.length} shapes`);
                picture.shapes.forEach((shape, index) => {
                    const element = drawn?.children[index];
                    const where = `${name} shape ${index} (${shape.kind})`;
                    if (!element) return;
                    const style = getComputedStyle(element);
                    const point = ([x, y]) => new DOMPoint(x, y);
                    if (shape.fill === null) {
                        if (style.fill !== 'none') wrong.push(`${where}: filled`);
                    } else if (style.fill !== rgb(shape.fill)) wrong.push(`${where}: fill ${style.fill}`);
                    const pen = shape.stroke;
                    if (!pen) {
                        if (style.stroke !== 'none') wrong.push(`${where}: outlined`);
                        return;
                    }
                    const shown = [style.stroke, parseFloat(style.strokeWidth), style.strokeLinecap, style.strokeLinejoin];
                    const wanted = [rgb(pen.colour), pen.width, pen.cap, pen.join];
                    if (JSON.stringify(shown) !== JSON.stringify(wanted)) wrong.push(`${where}: pen ${shown}`);
                    for (const at of onOutline(shape))
                        if (!element.isPointInStroke(point(at))) wrong.push(`${where}: no outline at ${at}`);
                    for (const at of beyond(shape))
                        if (element.isPointInStroke(point(at))) wrong.push(`${where}: outline at ${at}`);
                });
            }
            return wrong;
        },
        { grid, pictures },
    );
    assert.deepEqual(wrong, []);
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

// The faces carry only the characters the program writes: every glyph of
// every text the window shows, through the largest number, a check of all
// divisors and each divisor's rule, comes from the text's own face, none
// from a fallback font.
test('every text is drawn in its own face, without a fallback glyph', async () => {
    const shownPage = await openPage(browser, browser.url('index.html', '#zahl=9223372036854775807'));
    const cdp = await shownPage.context().newCDPSession(shownPage);
    const fallbacks = new Set();
    const look = async () => {
        await cdp.send('DOM.enable');
        await cdp.send('CSS.enable');
        // The elements that hold text of their own, as shown now.
        await shownPage.evaluate(() => {
            for (const element of document.querySelectorAll('#Form1 *'))
                element.toggleAttribute(
                    'data-text',
                    [...element.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim()) ||
                        (element.localName === 'input' && element.value !== ''),
                );
        });
        const { root } = await cdp.send('DOM.getDocument', { depth: -1 });
        const { nodeIds } = await cdp.send('DOM.querySelectorAll', { nodeId: root.nodeId, selector: '[data-text]' });
        for (const nodeId of nodeIds) {
            const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
            for (const font of fonts.filter((f) => !f.isCustomFont)) {
                const { outerHTML } = await cdp.send('DOM.getOuterHTML', { nodeId });
                fallbacks.add(`${font.familyName} in ${outerHTML.slice(0, 80)}`);
            }
        }
    };
    await shownPage.evaluate(() => document.fonts.ready);
    await look();
    await shownPage.click('#TestAllBitBtn');
    await look();
    for (let divisor = 2; divisor <= 10; ++divisor) {
        await shownPage.click('#RetryBtn');
        if (divisor > 2) await shownPage.click('#CtrlUpDownUpButton');
        await shownPage.click('#OKBtn');
        await look();
    }
    await cdp.detach();
    await shownPage.close();
    assert.deepEqual([...fallbacks], []);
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
    const word = (await view(page)).controls.WordLabel.description;
    assert.match(word, /^eine Billion/);
    assert.deepEqual(await read('WordLabel'), ['generic', '', word]);
    assert.deepEqual(await read('StaticText28'), ['generic', '', word]);
    await page.click('#TestAllBitBtn');
    // A verdict is a note named by its text, with the working as its description.
    const verdict = await read('StaticText20');
    assert.equal(await page.textContent('#StaticText20'), 'nicht teilbar durch 9!!!');
    assert.deepEqual(verdict.slice(0, 2), ['note', 'nicht teilbar durch 9!!!']);
    assert.equal(verdict[2], (await view(page)).controls.StaticText20.description);
    assert.match(verdict[2], /^Quersumme .* = 61; 61 : 9 = 6 Rest 7/);
});
