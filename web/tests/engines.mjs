// The page in the other two browser engines Debian ships, each driven
// through the protocol it speaks itself, never a downloaded browser or
// driver:
//   firefox  Debian's firefox-esr, headless, over WebDriver BiDi (its own
//            remote agent; Debian has no geckodriver) with puppeteer-core;
//   webkit   WebKitGTK's MiniBrowser through Debian's WebKitWebDriver (the
//            W3C WebDriver protocol, the only one it speaks) with the
//            protocol layer of selenium-webdriver, on a private Xvfb
//            (MiniBrowser has no headless mode).
// Both get a fresh HOME and profile in a temporary folder. Each engine is
// one object with the same few verbs, so the tests are written once.

import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const engineNames = ['firefox', 'webkit'];

// What each engine needs on the machine (all from Debian packages).
export const engineNeeds = {
    firefox: [process.env.BITORAMA_FIREFOX ?? '/usr/bin/firefox-esr'],
    webkit: [
        process.env.BITORAMA_WEBKITDRIVER ?? '/usr/bin/WebKitWebDriver',
        process.env.BITORAMA_MINIBROWSER ?? miniBrowser(),
        '/usr/bin/Xvfb',
    ],
};

function miniBrowser() {
    for (const api of ['4.1', '4.0', '6.0']) {
        for (const arch of ['x86_64-linux-gnu', 'aarch64-linux-gnu', 'i386-linux-gnu', 'arm-linux-gnueabihf']) {
            const path = `/usr/lib/${arch}/webkit2gtk-${api}/MiniBrowser`;
            if (existsSync(path)) return path;
        }
    }
    return '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
}

export const missing = (name) => engineNeeds[name].filter((path) => !existsSync(path));

// A HOME of its own: neither browser writes into the user's.
function privateHome() {
    const home = mkdtempSync(join(tmpdir(), 'bitorama-engine-'));
    const env = {
        ...process.env,
        HOME: home,
        XDG_CONFIG_HOME: join(home, 'config'),
        XDG_CACHE_HOME: join(home, 'cache'),
        XDG_DATA_HOME: join(home, 'data'),
        XDG_RUNTIME_DIR: home,
        MESA_SHADER_CACHE_DISABLE: 'true',
    };
    for (const folder of ['config', 'cache', 'data']) mkdirSync(join(home, folder));
    return { home, env };
}

// A browser's last helper process may still be writing as it ends.
function removeHome(home) {
    rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// Polls `check` (a function run in the page) until it returns a truthy value.
// A busy machine (the tests run side by side) may take its time.
async function poll(evaluate, check, args, what, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        const result = await evaluate(check, ...args);
        if (result) return result;
        if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
        await new Promise((resolve) => setTimeout(resolve, 25));
    }
}

// The page is ready when the core has built the window and the faces are in.
const ready = () => document.querySelector('#Form1[data-ready]') !== null && document.fonts.status === 'loaded';

// From then on the page notes its errors itself, in every engine: an
// uncaught error, a rejected promise nobody handled, a console error.
function listenForProblems() {
    window.problemsForTest = [];
    window.addEventListener('error', (event) => window.problemsForTest.push('page error: ' + event.message));
    window.addEventListener('unhandledrejection', (event) =>
        window.problemsForTest.push('unhandled rejection: ' + event.reason),
    );
    const consoleError = console.error;
    console.error = (...args) => {
        window.problemsForTest.push('console: ' + args.join(' '));
        consoleError.apply(console, args);
    };
}
const pageProblems = () => window.problemsForTest ?? ['the page was not opened'];

async function openFirefox() {
    const { default: puppeteer } = await import('puppeteer-core');
    const { home, env } = privateHome();
    const browser = await puppeteer.launch({
        browser: 'firefox',
        protocol: 'webDriverBiDi',
        executablePath: engineNeeds.firefox[0],
        headless: true,
        timeout: 120000,
        userDataDir: join(home, 'profile'),
        env,
        defaultViewport: null,
        extraPrefsFirefox: {
            // No first-run pages, updates or reports on a test machine.
            'browser.shell.checkDefaultBrowser': false,
            'app.update.disabledForTesting': true,
            'datareporting.policy.dataSubmissionEnabled': false,
            'toolkit.telemetry.reportingpolicy.firstRun': false,
        },
    });
    // Only the viewport's size, through WebDriver BiDi: puppeteer's own
    // setViewport also overrides the screen's orientation, a command
    // Firefox ESR 140 (Debian 12) does not know.
    const setViewport = (target, { width, height }) =>
        target.mainFrame().browsingContext.setViewport({ viewport: { width, height }, devicePixelRatio: null });
    let page;
    let viewport = { width: 1600, height: 600 };
    const heard = []; // what the browser reports besides
    const evaluate = (fn, ...args) => page.evaluate(fn, ...args);
    return {
        name: 'firefox',
        version: await browser.version(),
        problems: async () => [...heard, ...(await evaluate(pageProblems))],
        async open(url) {
            if (page) await page.close();
            page = await browser.newPage();
            await setViewport(page, viewport);
            page.on('pageerror', (error) => heard.push('page error: ' + error.message));
            page.on('console', (message) => {
                if (message.type() === 'error') heard.push('console: ' + message.text());
            });
            await page.goto(url);
            await poll(evaluate, ready, [], 'the window');
            await evaluate(listenForProblems);
        },
        evaluate,
        click: (selector) => page.click(selector),
        press: (key) => page.keyboard.press(key),
        // A PNG of the viewport, for a look at what the test saw.
        screenshot: (path) => page.screenshot({ path }),
        // The viewport's size, for this page and the next ones.
        async resize(width, height) {
            viewport = { width, height };
            if (page) await setViewport(page, viewport);
        },
        waitFor: (check, ...args) => poll(evaluate, check, args, String(check)),
        async close() {
            await browser.close();
            removeHome(home);
        },
    };
}

// An X display of its own: Xvfb picks a free number and writes it to fd 3.
function startXvfb(env) {
    return new Promise((resolve, reject) => {
        const xvfb = spawn('/usr/bin/Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1920x1080x24'], {
            env,
            stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
        });
        let number = '';
        xvfb.stdio[3].on('data', (chunk) => {
            number += chunk;
            if (number.includes('\n')) resolve({ display: ':' + number.trim(), process: xvfb });
        });
        xvfb.once('error', reject);
        xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before naming its display`)));
    });
}

const freePort = () =>
    new Promise((resolve, reject) => {
        const server = createServer();
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });

async function openWebKit() {
    const { WebDriver, Capabilities, By, Key } = await import('selenium-webdriver');
    const { Executor, HttpClient } = await import('selenium-webdriver/http/index.js');
    const { home, env } = privateHome();
    const xvfb = await startXvfb(env);
    const port = await freePort();
    const driverProcess = spawn(engineNeeds.webkit[0], [`--port=${port}`], {
        env: { ...env, DISPLAY: xvfb.display, WAYLAND_DISPLAY: '', GDK_BACKEND: 'x11' },
        stdio: ['ignore', 'ignore', 'inherit'],
    });
    // The driver ends its browser; the HOME goes once both have ended.
    const ended = (child) =>
        child.exitCode !== null || child.signalCode !== null
            ? Promise.resolve()
            : new Promise((resolve) => {
                  child.once('exit', resolve);
                  setTimeout(resolve, 10000);
              });
    const stopAll = async () => {
        driverProcess.kill();
        await ended(driverProcess);
        xvfb.process.kill();
        await ended(xvfb.process);
        removeHome(home);
    };
    let driver;
    try {
        const executor = new Executor(new HttpClient(`http://127.0.0.1:${port}`));
        // The driver needs a moment to listen: retry the session until it does.
        const end = Date.now() + 60000;
        for (;;) {
            try {
                driver = await WebDriver.createSession(
                    executor,
                    new Capabilities({
                        'webkitgtk:browserOptions': { binary: engineNeeds.webkit[1], args: ['--automation'] },
                    }),
                );
                await driver.getSession();
                break;
            } catch (error) {
                if (Date.now() > end || !/ECONNREFUSED/.test(String(error))) throw error;
                await new Promise((resolve) => setTimeout(resolve, 100));
            }
        }
        // The window's outer size; the viewport inside it is wider than the form.
        await driver.manage().window().setRect({ x: 0, y: 0, width: 1700, height: 800 });
    } catch (error) {
        await stopAll();
        throw error;
    }
    const capabilities = await driver.getCapabilities();
    const evaluate = (fn, ...args) => driver.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
    const keys = { Enter: Key.ENTER, Tab: Key.TAB, Space: Key.SPACE };
    return {
        name: 'webkit',
        version: `${capabilities.getBrowserName()} ${capabilities.getBrowserVersion()}`,
        // Classic WebDriver hears nothing of the page's errors: the page's own notes.
        problems: () => evaluate(pageProblems),
        async open(url) {
            await driver.get(url);
            await poll(evaluate, ready, [], 'the window');
            await evaluate(listenForProblems);
        },
        evaluate,
        click: async (selector) => driver.findElement(By.css(selector)).click(),
        screenshot: async (path) => writeFileSync(path, Buffer.from(await driver.takeScreenshot(), 'base64')),
        // The window's outer size: the viewport is what its frame leaves.
        resize: (width, height) => driver.manage().window().setRect({ width, height }),
        press: (key) => driver.actions().sendKeys(keys[key] ?? key).perform(),
        waitFor: (check, ...args) => poll(evaluate, check, args, String(check)),
        async close() {
            try {
                await driver.quit();
            } finally {
                await stopAll();
            }
        },
    };
}

export function openEngine(name) {
    if (name === 'firefox') return openFirefox();
    if (name === 'webkit') return openWebKit();
    throw new Error(`unknown engine ${name}: one of ${engineNames.join(', ')}`);
}
