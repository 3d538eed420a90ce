// The number in the address, refusals of bad addresses and pastes shown as
// text, the Content-Security-Policy, no request to any other host, and the
// single file opened from file://.

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openBrowser, openPage, site, text, view, waitAddress, waitMessage } from './harness.mjs';

let browser;
const requests = [];
const violations = [];
before(async () => {
    browser = await openBrowser();
    browser.context.on('request', (request) => requests.push(request.url()));
    await browser.context.addInitScript(() => {
        document.addEventListener('securitypolicyviolation', (event) =>
            console.error(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`),
        );
    });
});
after(() => browser?.close());

// Every request goes to the page's own server, or is data the page carries.
function outsideRequests(allowed) {
    return requests.filter((url) => !allowed.some((prefix) => url.startsWith(prefix)));
}

test('the address sets the number by clicks and follows it', async () => {
    for (const [hash, grouped] of [
        ['#zahl=1000000', '1.000.000'],
        ['#zahl=1.000.000', '1.000.000'],
        ['#zahl=0x7FFFFFFFFFFFFFFF', '9.223.372.036.854.775.807'],
        ['#zahl=%201024%20', '1.024'],
    ]) {
        const page = await openPage(browser, browser.url('index.html', hash));
        assert.equal(await text(page, 'SumValueLabel'), grouped, hash);
        assert.equal(await page.evaluate(() => document.getElementById('MessageBox')), null, hash);
        assert.deepEqual(page.problems, [], hash);
        await page.close();
    }
    const page = await openPage(browser, browser.url('index.html', '#zahl=1000000'));
    // By the path of clicks: the last one set bit 19.
    assert.equal((await view(page)).controls.PotenzLabel.text, '524.288');
    await page.click('#BitButton0');
    assert.equal(await waitAddress(page, '#zahl=1000001'), '#zahl=1000001');
    await page.click('#TestAllBitBtn');
    await page.click('#RetryBtn');
    assert.equal(await waitAddress(page, '#zahl=0'), '#zahl=0');
    // A number typed into the address loads the same way.
    await page.evaluate(() => (location.hash = '#zahl=0x10'));
    await page.waitForFunction(() => document.getElementById('SumValueLabel').textContent === '16');
    const history = await page.evaluate(() => history.length);
    for (const n of [1, 2, 3]) await page.click(`#BitButton${n}`);
    assert.equal(await page.evaluate(() => history.length), history, 'no history entry per click');
    assert.deepEqual(page.problems, []);
});

test('the address follows the number in place: Back leaves the page', async () => {
    const page = await browser.context.newPage();
    await page.goto('about:blank');
    await page.goto(browser.url());
    await page.waitForSelector('#Form1[data-ready]');
    for (const [n, total] of [
        [0, 1],
        [1, 3],
        [5, 35],
    ]) {
        await page.click(`#BitButton${n}`);
        await waitAddress(page, '#zahl=' + total);
    }
    await page.click('#TestAllBitBtn');
    await page.click('#RetryBtn');
    await waitAddress(page, '#zahl=0');
    await page.goBack();
    assert.equal(page.url(), 'about:blank');
    await page.close();
});

test('a bad address is refused in German, says why and shows the text as text', async () => {
    const markup = '<img src=x onerror=alert(1)>';
    const refused = 'Die Zahl in der Adresse wurde nicht übernommen: ';
    for (const [hash, opening] of [
        ['#zahl=12a', '„12a“ ist keine gültige Zahl. Das Zeichen „a“ an Stelle 3'],
        ['#zahl=-5', '„-5“ ist keine gültige Zahl. Ein Vorzeichen ist nicht erlaubt.'],
        ['#zahl=9223372036854775808', '„9223372036854775808“ ist keine gültige Zahl. Die Zahl ist zu groß.'],
        ['#zahl=%E0%A4%A', '„%E0%A4%A“ ist keine gültige Zahl.'],
        ['#zahl=', 'Nach „#zahl=“ steht in der Adresse nichts oder nur Leerzeichen.'],
        ['#zahl=' + encodeURIComponent(markup), `„${markup}“ ist keine gültige Zahl.`],
    ]) {
        const page = await openPage(browser, browser.url('index.html', hash));
        const refusal = await waitMessage(page);
        assert.equal(refusal.title, 'Zahl aus der Adresse', hash);
        assert.ok(refusal.text.startsWith(refused + opening), refusal.text);
        assert.ok(refusal.text.endsWith('(0x7FFFFFFFFFFFFFFF).\n\nDie Seite beginnt bei 0.'), refusal.text);
        assert.ok(!/einfüg|eingefügt|Zwischenablage/.test(refusal.text), refusal.text);
        assert.equal(await text(page, 'SumValueLabel'), '0', hash);
        assert.equal(await page.evaluate(() => document.querySelectorAll('img, b').length), 0);
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'BitButton0');
        assert.deepEqual(page.problems, [], hash); // no alert, no error, no CSP violation
        await page.close();
    }
    // Typed into the address later, a bad number leaves the number shown.
    const page = await openPage(browser, browser.url('index.html', '#zahl=1024'));
    await page.evaluate(() => (location.hash = '#zahl=1x'));
    const refusal = await waitMessage(page);
    assert.ok(refusal.text.startsWith(refused + '„1x“ ist keine gültige Zahl.'), refusal.text);
    assert.ok(refusal.text.endsWith('\n\nDie Zahl bleibt, wie sie war.'), refusal.text);
    assert.equal(await text(page, 'SumValueLabel'), '1.024');
    assert.deepEqual(page.problems, []);
    await page.close();
});

test('the page sets a Content-Security-Policy and asks no other host', async () => {
    const page = await openPage(browser, browser.url());
    const policy = await page.evaluate(() =>
        document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
    );
    assert.match(policy, /default-src 'none'/);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'/);
    // An injected inline script does not run.
    const ran = await page.evaluate(() => {
        const script = document.createElement('script');
        script.textContent = 'window.injected = true';
        document.body.append(script);
        return window.injected === true;
    });
    assert.equal(ran, false);
    for (const n of [0, 5, 62]) await page.click(`#BitButton${n}`);
    const blocked = page.problems.filter((p) => /inline script|CSP violation: script-src-elem inline/.test(p));
    assert.ok(blocked.length >= 1, page.problems.join('\n'));
    page.problems = page.problems.filter((p) => !blocked.includes(p));
    await page.click('#StaticText3'); // the web address is text, not a link
    assert.equal(new URL(page.url()).pathname, '/index.html');
    assert.deepEqual(outsideRequests([browser.origin + '/', 'data:']), []);
    assert.deepEqual(page.problems, []);
});

test('the single file works from file://, alone', async () => {
    const file = 'file://' + join(site, 'bitorama.html');
    const page = await openPage(browser, file + '#zahl=4611686018427387904');
    assert.equal(await text(page, 'SumValueLabel'), '4.611.686.018.427.387.904');
    await page.click('#BitButton0');
    await page.click('#TestAllBitBtn');
    assert.equal(await text(page, 'SumValueLabel'), '4.611.686.018.427.387.905');
    assert.equal(await waitAddress(page, '#zahl=4611686018427387905'), '#zahl=4611686018427387905');
    const fonts = await page.evaluate(async () => {
        await document.fonts.ready;
        return [...document.fonts].map((f) => f.status);
    });
    assert.deepEqual(fonts, ['loaded', 'loaded', 'loaded', 'loaded']);
    assert.deepEqual(outsideRequests([browser.origin + '/', 'data:', file]), []);
    assert.deepEqual(page.problems, []);
});
