// The page in Firefox and WebKit: start, clicks, a run, the number in the
// address, the described arrangement's places and the compact arrangement
// on a narrow viewport -- the same tests for each engine, written against
// engines.mjs. Which engine: BITORAMA_ENGINE.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { serve } from '../serve.mjs';
import { openEngine } from './engines.mjs';
import { columnsOutOfPlace, controlsOutOfPlace, measure } from './places.mjs';

const site = process.env.BITORAMA_SITE;
const engineName = process.env.BITORAMA_ENGINE;

let engine, server, origin;
before(async () => {
    if (!site) throw new Error('BITORAMA_SITE must name the built site');
    server = await serve(site);
    origin = `http://127.0.0.1:${server.address().port}`;
    engine = await openEngine(engineName);
    console.log(`${engineName}: ${engine.version}`);
});
after(async () => {
    await engine?.close();
    server?.close();
});

const url = (file, hash = '') => `${origin}/${file}${hash}`;
const text = (id) => engine.evaluate((id) => document.getElementById(id).textContent, id);
const value = (id) => engine.evaluate((id) => document.getElementById(id).value, id);
const focused = () => engine.evaluate(() => document.activeElement?.id ?? '');
const shownVerdicts = () =>
    engine.evaluate(() =>
        [...document.querySelectorAll('#GroupBox2 .staticText')]
            .filter((e) => e.offsetParent !== null && !e.hidden)
            .map((e) => e.textContent),
    );
const circleColour = (n) =>
    engine.evaluate((n) => getComputedStyle(document.querySelector(`#BitShape${n} .circle`)).backgroundColor, n);

test('the window starts at 0 with its four faces and the focus on bit 0', async () => {
    await engine.open(url('index.html'));
    assert.equal(await text('SumValueLabel'), '0');
    assert.equal(await value('HEXEdit'), '0');
    assert.equal(await value('CtrlEdit'), '2');
    assert.equal(await focused(), 'BitButton0');
    const faces = await engine.evaluate(() =>
        [...document.fonts].map((f) => `${f.family.replace(/"/g, '')} ${f.weight} ${f.style} ${f.status}`).sort(),
    );
    assert.deepEqual(faces, [
        'Liberation Mono 700 italic loaded',
        'Liberation Mono 700 normal loaded',
        'Liberation Sans 400 normal loaded',
        'Liberation Serif 700 italic loaded',
    ]);
    assert.deepEqual(await engine.problems(), []);
});

test('bits 0 and 5 give 33 and hex 21; "Alle" runs every check; the reset starts again', async () => {
    await engine.open(url('index.html'));
    await engine.click('#BitButton0');
    await engine.click('#BitButton5');
    assert.equal(await text('SumValueLabel'), '33');
    assert.equal(await value('HEXEdit'), '21');
    assert.equal(await text('StatusBar1Panel17'), '33');
    assert.equal(await circleColour(5), 'rgb(255, 0, 0)');
    assert.equal(await circleColour(4), 'rgb(128, 128, 128)');
    // Tab moves along the bit row, Enter presses the focused button.
    await engine.click('#BitButton1');
    await engine.press('Enter');
    assert.equal(await text('SumValueLabel'), '33');
    await engine.press('Tab');
    assert.equal(await focused(), 'BitButton2');
    await engine.click('#TestAllBitBtn');
    assert.deepEqual(await shownVerdicts(), [
        'nicht teilbar durch 2!!!',
        'teilbar durch 3!!!',
        'nicht teilbar durch 4!!!',
        'nicht teilbar durch 5!!!',
        'nicht teilbar durch 6!!!',
        'nicht teilbar durch 7!!!',
        'nicht teilbar durch 8!!!',
        'nicht teilbar durch 9!!!',
        'nicht teilbar durch 10!!!',
    ]);
    assert.equal(await focused(), 'RetryBtn');
    await engine.click('#RetryBtn');
    assert.deepEqual(await shownVerdicts(), []);
    assert.equal(await text('SumValueLabel'), '0');
    assert.equal(await focused(), 'BitButton0');
    assert.deepEqual(await engine.problems(), []);
});

test('the address opens with its number and follows the clicks, in both files', async () => {
    for (const file of ['index.html', 'bitorama.html']) {
        await engine.open(url(file, '#zahl=1.000.000'));
        assert.equal(await text('SumValueLabel'), '1.000.000', file);
        await engine.click('#BitButton0');
        await engine.waitFor(() => location.hash === '#zahl=1000001');
        await engine.open(url(file, '#zahl=0x7FFFFFFFFFFFFFFF'));
        assert.equal(await text('SumValueLabel'), '9.223.372.036.854.775.807', file);
        assert.equal(await value('HEXEdit'), '7FFFFFFFFFFFFFFF', file);
    }
    // A bad number is refused in a message box; the window stays at 0.
    await engine.open(url('index.html', '#zahl=12a'));
    await engine.waitFor(() => document.getElementById('MessageBox')?.open === true);
    assert.match(await engine.evaluate(() => document.querySelector('#MessageBox .messagetext').textContent), /„12a“/);
    assert.equal(await text('SumValueLabel'), '0');
    assert.deepEqual(await engine.problems(), []);
});

test('every control and bit column sits at its place in its face and colour', async () => {
    await engine.open(url('index.html'));
    const description = await engine.evaluate(() => JSON.parse(window.bitoramaPage.form()));
    assert.equal(description.bitColumns.length, 63);
    const measured = await engine.evaluate(measure);
    assert.deepEqual(controlsOutOfPlace(description, measured), []);
    assert.deepEqual(columnsOutOfPlace(description, measured), []);
});

test('a narrow viewport gets the compact arrangement, inside its width, and it works', async () => {
    await engine.resize(480, 800);
    await engine.open(url('index.html'));
    // A scroll bar that comes with the compact page narrows the viewport,
    // and the page arranges itself again in the next frame.
    await engine.waitFor(() => document.documentElement.scrollWidth <= document.documentElement.clientWidth);
    const fit = await engine.evaluate(() => {
        const width = document.documentElement.clientWidth;
        const outside = [...document.querySelectorAll('#Form1 [id]')]
            .filter((element) => !element.hidden)
            .map((element) => [element.id, element.getBoundingClientRect()])
            .filter(([, r]) => r.width > 0 && (r.left < 0 || r.right > width + 0.5))
            .map(([id, r]) => `${id} ${r.left}..${r.right}`);
        return {
            kind: JSON.parse(window.bitoramaPage.arrangement()).kind,
            width,
            sideways: document.documentElement.scrollWidth > width,
            outside,
        };
    });
    assert.ok(fit.width <= 480, `viewport ${fit.width} px wide`);
    assert.equal(fit.kind, 'compact');
    assert.equal(fit.sideways, false, 'scrolls sideways');
    assert.deepEqual(fit.outside, []);
    // Each button brought to the middle of the viewport first, as a finger
    // would scroll it, clear of the number band that stays at the top.
    const tap = async (id) => {
        await engine.evaluate((id) => document.getElementById(id).scrollIntoView({ block: 'center' }), id);
        await engine.click('#' + id);
    };
    await tap('BitButton0');
    await tap('BitButton62');
    assert.equal(await text('SumValueLabel'), '4.611.686.018.427.387.905');
    await tap('TestAllBitBtn');
    assert.equal((await shownVerdicts()).length, 9);
    assert.deepEqual(await engine.problems(), []);
});

test('the learning aids: kept on, a step by button and by key with its marks and sentence', async () => {
    await engine.open(url('index.html', '#zahl=7'));
    await engine.evaluate(() => localStorage.setItem('bitorama.lernhilfen', '1'));
    await engine.open(url('bitorama.html', '#zahl=7'));
    assert.equal(await engine.evaluate(() => document.getElementById('Aids').offsetParent !== null), true);
    await engine.click('#PlusOneBtn');
    assert.equal(await text('SumValueLabel'), '8');
    assert.equal(await text('AidsSentence'), '+1: Bit 0 bis Bit 2 waren 1 und werden 0, Bit 3 wird 1.');
    const changed = () =>
        engine.evaluate(() =>
            [...document.querySelectorAll('.bitbutton')]
                .filter((b) => b.classList.contains('changed') && b.getAttribute('aria-label').endsWith(', geändert'))
                .map((b) => b.id),
        );
    assert.deepEqual(await changed(), ['BitButton0', 'BitButton1', 'BitButton2', 'BitButton3']);
    assert.equal(await engine.evaluate(() => document.querySelector('#SumValueLabel mark.changed')?.textContent), '8');
    await engine.press('*');
    assert.equal(await text('SumValueLabel'), '16');
    assert.deepEqual(await changed(), ['BitButton3', 'BitButton4']);
    await engine.click('#GroupPart0');
    assert.equal(await engine.evaluate(() => document.querySelector('#SumValueLabel mark.pointed')?.textContent), '16');
    assert.deepEqual(await engine.problems(), []);
});
