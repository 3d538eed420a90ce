// Message boxes and the number menu as the session opens and closes them.
// Which menu row is active, what a key inside either does and where the
// focus goes afterwards are the session's; the page only shows them.

import { setCaption } from './controls.js';

let openDialog = null;
let menu = null;
let okCaption = '';

// A message is open until its dialog closes.
export const messageOpen = () => openDialog !== null && openDialog.open;
export const menuOpen = () => menu !== null && !menu.hidden;

// onOk: a click on its button, or the browser's own closing request.
export function showMessage(message, onOk) {
    closeMessageBox();
    const dialog = document.createElement('dialog');
    dialog.id = 'MessageBox';
    dialog.className = 'message';
    dialog.dataset.name = message.name;
    dialog.setAttribute('aria-labelledby', 'MessageBoxTitle');
    dialog.setAttribute('aria-describedby', 'MessageBoxText');
    const heading = document.createElement('div');
    heading.id = 'MessageBoxTitle';
    heading.className = 'messagetitle';
    heading.textContent = message.title;
    const body = document.createElement('div');
    body.className = 'messagebody';
    const icon = document.createElement('div');
    icon.className = 'warningicon';
    icon.setAttribute('aria-hidden', 'true');
    icon.textContent = '!';
    const text = document.createElement('div');
    text.id = 'MessageBoxText';
    text.className = 'messagetext';
    text.textContent = message.text;
    body.append(icon, text);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.id = 'MessageBoxOk';
    ok.textContent = okCaption;
    ok.addEventListener('click', onOk);
    const buttons = document.createElement('div');
    buttons.className = 'messagebuttons';
    buttons.append(ok);
    dialog.append(heading, body, buttons);
    // A click beside the box leaves the focus on its button.
    dialog.addEventListener('mousedown', (event) => {
        if (event.target === dialog) event.preventDefault();
    });
    dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        onOk();
    });
    document.body.append(dialog);
    openDialog = dialog;
    dialog.showModal();
    ok.focus();
}

export function closeMessageBox() {
    const dialog = openDialog;
    if (!dialog) return;
    openDialog = null;
    dialog.close();
    dialog.remove();
}

// The menu's rows as the core has them; onChoose(name) for a click on one,
// onPoint(name) when the pointer comes onto one.
export function buildMenu(texts, onChoose, onPoint) {
    okCaption = texts.messageOk;
    menu = document.createElement('div');
    menu.id = 'NumberMenu';
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', texts.menuName);
    // Opened by the mouse, the menu holds the focus with no row active.
    menu.tabIndex = -1;
    menu.hidden = true;
    for (const row of texts.menu) {
        if (row.separator) {
            const separator = document.createElement('div');
            separator.className = 'separator';
            separator.setAttribute('role', 'separator');
            menu.append(separator);
        }
        const item = document.createElement('div');
        item.id = row.name;
        item.className = 'menuitem';
        item.setAttribute('role', row.checkable ? 'menuitemcheckbox' : 'menuitem');
        if (row.checkable) {
            item.dataset.checkable = '';
            item.setAttribute('aria-checked', 'false');
        }
        item.tabIndex = -1;
        const caption = document.createElement('span');
        caption.className = 'caption';
        const letter = setCaption(caption, row.caption);
        const keys = document.createElement('span');
        keys.className = 'keys';
        keys.textContent = row.keys;
        // The keys as the menu shows them, or the letter that chooses the entry.
        item.setAttribute('aria-keyshortcuts', row.keys ? row.keys.replace('Strg', 'Control') : letter);
        item.append(caption, keys);
        item.addEventListener('click', () => onChoose(row.name));
        item.addEventListener('pointerenter', (event) => {
            if (event.pointerType === 'mouse') onPoint(row.name);
        });
        menu.append(item);
    }
    document.body.append(menu);
}

const menuItems = () => [...menu.querySelectorAll('.menuitem')];

// Opens at (x, y), inside the page's visible area.
export function showMenu(x, y) {
    menu.hidden = false;
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    const left = Math.max(0, Math.min(x, document.documentElement.clientWidth - width));
    const top = Math.max(0, Math.min(y, document.documentElement.clientHeight - height));
    menu.style.left = left + 'px';
    menu.style.top = top + 'px';
}

// The row that has the focus; -1: none, the menu itself holds it.
export function activateMenuRow(row) {
    (menuItems()[row] ?? menu).focus();
}

export function hideMenu() {
    if (menu) menu.hidden = true;
}

// Where a menu opened by a key appears: at the focused control's middle.
export function keyboardMenuPlace() {
    const focused = document.activeElement;
    const rect = (focused && focused !== document.body ? focused : document.getElementById('Form1'))
        .getBoundingClientRect();
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
}
