// The app shell: starts the core, builds the window from its form, hands
// every event of the window to the core's session and applies what it
// answers -- the view, the focus, a menu or message to open or close, a
// text for the clipboard, closing -- and tells the tests when the page is
// ready. What the browser does by itself stays its own: Tab, Space on a
// focused button, zooming, the clipboard's keys, closing a tab.

import { addressText, followInAddress } from './address.js';
import { announce, buildAids, keepAids, keptAids } from './aids.js';
import { arrangeForm, reveal, shownArrangement } from './arrange.js';
import { pendingCopy, readClipboard, writeClipboard } from './clipboard.js';
import { buildForm } from './controls.js';
import { callJson, send, startCore } from './core.js';
import {
    activateMenuRow,
    buildMenu,
    closeMessageBox,
    hideMenu,
    keyboardMenuPlace,
    menuOpen,
    messageOpen,
    showMenu,
    showMessage,
} from './dialogs.js';
import { chordOf } from './keys.js';
import { nextView, render } from './render.js';

let form = null; // the form description
let view = null; // the view the session gave last
let menuPointer = null; // where the mouse opened the menu
let addressTimer = 0;

// The browser's own keys for pasting: they bring the clipboard's text in a
// paste event, which the page hands on.
const pasteKeys = ['Ctrl+V', 'Shift+Insert'];

// Applies the session's answer to an event; `key` is the key event it
// answers, if it answers one.
function apply(answer, key = null) {
    const outcome = answer.outcome;
    const chord = key ? chordOf(key) : null;
    const browserPastes = outcome.readClipboard && pasteKeys.includes(chord);
    // Zooming stays the browser's.
    if (key && outcome.handled && !browserPastes && !outcome.zoom) key.preventDefault();
    if (outcome.menuClosed) hideMenu();
    if (outcome.messageClosed) closeMessageBox();
    if (answer.view) view = nextView(view, answer.view);
    render(answer.view ? view : null, outcome.focus);
    if (outcome.announcement) announce(outcome.announcement, view);
    if (outcome.aidsShown !== undefined) keepAids(outcome.aidsShown);
    if (outcome.reveal) reveal(outcome.reveal);
    if (outcome.message) showMessage(outcome.message, () => apply(send('closeMessage')));
    if (outcome.menu) {
        if (!menuOpen()) showMenu(...(outcome.menu.atFocus || !menuPointer ? keyboardMenuPlace() : menuPointer));
        activateMenuRow(outcome.menu.active);
    }
    if (outcome.clipboard !== undefined) writeClipboard(outcome.clipboard);
    if (outcome.readClipboard && !browserPastes)
        readClipboard().then(
            (text) => apply(send('paste', '', text)),
            () => apply(send('note', 'clipboard')),
        );
    if (outcome.close) closePage();
    if (answer.view) {
        // The browser takes several milliseconds per address change and
        // refuses more than a few hundred in ten seconds: the address follows
        // once the clicks pause.
        clearTimeout(addressTimer);
        addressTimer = setTimeout(followAddress, 200);
    }
}

function followAddress() {
    clearTimeout(addressTimer);
    followInAddress(view.total);
}

function closePage() {
    followAddress();
    window.close();
    // Only a window a script opened may close itself; otherwise the page
    // says so and stays as it is.
    setTimeout(() => {
        if (!window.closed) apply(send('note', 'close'));
    }, 50);
}

// A refused number leaves the page at 0 when it opens, and later at the
// number it showed; the message says which.
function loadFromAddress(atStart) {
    const text = addressText();
    if (text === null) return;
    // The address is outside the window: a menu closes as for a click there.
    if (menuOpen()) apply(send('closeMenu'));
    apply(send('paste', '', text, atStart ? 1 : 2));
}

// The control of the window that has the focus, by name; '' for none.
function focusedControl() {
    const element = document.activeElement;
    return element && element.id && document.getElementById('Form1').contains(element) ? element.id : '';
}

// The control a click is on, with the selector's step for its arrows.
function clickedControl(target) {
    const arrow = target.closest('#CtrlUpDown button');
    if (arrow) return ['CtrlUpDown', arrow.classList.contains('up') ? 1 : -1];
    return [target.closest('#Form1 [id]')?.id ?? 'Form1', 0];
}

function connect() {
    document.addEventListener('keydown', (event) => {
        const chord = chordOf(event);
        if (chord !== null) apply(send('key', chord, focusedControl()), event);
    });
    // Clicks on the window; with the menu open, any click beside it, which
    // closes it and does nothing else.
    document.addEventListener('click', (event) => {
        const target = event.target;
        if (target.closest('#NumberMenu, #MessageBox')) return;
        if (!document.getElementById('Form1').contains(target) && !menuOpen()) return;
        const [name, step] = clickedControl(target);
        const answer = send('click', name, '', step);
        // The press of a pointer has put the focus on the button it
        // clicked, as the session has it; a click without one (from a
        // script or assistive technology) moves no focus in a browser.
        if (answer.outcome.focus === name) delete answer.outcome.focus;
        apply(answer);
    });
    // The focus moved by the browser's own means (Tab, a click, a finger)
    // while no menu holds it.
    document.addEventListener('focusin', (event) => {
        if (!menuOpen() && !messageOpen() && document.getElementById('Form1').contains(event.target))
            apply(send('focus', event.target.id));
    });
    document.addEventListener('focusout', (event) => {
        if (!event.relatedTarget && !menuOpen() && !messageOpen()) apply(send('focus', ''));
    });
    document.addEventListener('copy', (event) => {
        if (messageOpen()) return; // the message text may be copied as it is
        event.preventDefault();
        const text = pendingCopy() ?? send('copy').outcome.clipboard;
        event.clipboardData.setData('text/plain', text);
    });
    document.addEventListener('paste', (event) => {
        if (messageOpen() || menuOpen()) return;
        event.preventDefault();
        apply(send('paste', '', event.clipboardData.getData('text/plain')));
    });
    const form1 = document.getElementById('Form1');
    // Only buttons take the focus: a click on a text, a frame, a disabled
    // field or the selector's arrows leaves it where it is.
    form1.addEventListener('mousedown', (event) => {
        const button = event.target.closest('button');
        if (!button || button.tabIndex < 0) event.preventDefault();
    });
    form1.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        if (messageOpen() || menuOpen()) return;
        const byKeyboard = event.button !== 2 && !event.pointerType;
        menuPointer = byKeyboard ? null : [event.clientX, event.clientY];
        apply(send('menu', '', '', byKeyboard ? 1 : 0));
    });
    window.addEventListener('hashchange', () => loadFromAddress(false));
    window.addEventListener('pagehide', followAddress);
    window.addEventListener('blur', () => {
        if (menuOpen()) apply(send('closeMenu'));
    });
}

// The core's light palette as custom properties, --palette-window-text and
// --palette-window-text-disabled and so on, for the style sheet's colours.
function applyPalette(palette) {
    const style = document.documentElement.style;
    for (const { role, active, disabled } of palette) {
        const name = '--palette' + role.replace(/[A-Z]/g, (letter) => '-' + letter.toLowerCase());
        style.setProperty(name, active);
        style.setProperty(name + '-disabled', disabled);
    }
}

async function start() {
    performance.mark('bitorama-script');
    // The faces load (and the single file's decode) while the core starts,
    // rather than when the first text of the built window asks for them.
    document.fonts.forEach((face) => face.load().catch(() => {}));
    await startCore();
    performance.mark('bitorama-core');
    const pictures = callJson('bitorama_pictures');
    applyPalette(pictures.palette);
    form = callJson('bitorama_form');
    const texts = callJson('bitorama_page_texts');
    document.title = form.title;
    // The page's one heading is the window's title, for screen readers
    // only: the window shows its own caption.
    document.getElementById('Heading').textContent = form.title;
    buildForm(form, pictures);
    arrangeForm(form);
    buildMenu(
        texts,
        (name) => apply(send('choose', name)),
        (name) => apply(send('pointMenu', name)),
    );
    buildAids(texts, (name) => apply(send('point', name)));
    performance.mark('bitorama-built');
    connect();
    const first = send('start');
    view = first.view;
    render(view, first.outcome.focus);
    // The learning aids as the last visit left them.
    if (keptAids()) apply(send('aids', '', '', 1));
    loadFromAddress(true);
    form1().dataset.ready = 'true';
    keepForOffline();
    performance.mark('bitorama-ready');
}

const form1 = () => document.getElementById('Form1');

// The site registers its service worker, which keeps the build for use
// without a network; the single file, which may open from file://, has no
// manifest and needs none. Not before the first number is on screen: the
// worker's first install would share the task that paints it.
function keepForOffline() {
    if (!('serviceWorker' in navigator) || !document.querySelector('link[rel="manifest"]')) return;
    const register = () => navigator.serviceWorker.register('sw.js').catch(() => {}); // the page works on without it
    requestAnimationFrame(() => setTimeout(register, 0));
}

window.bitoramaPage = {
    // The session's view as the page shows it, for the page's tests.
    view: () => JSON.stringify(view),
    form: () => JSON.stringify(form),
    arrangement: () => JSON.stringify(shownArrangement()),
    palette: () => JSON.stringify(callJson('bitorama_pictures').palette),
    pictures: () => JSON.stringify(callJson('bitorama_pictures')),
    ready: start().catch((error) => {
        form1().dataset.failed = String(error);
        throw error;
    }),
};
