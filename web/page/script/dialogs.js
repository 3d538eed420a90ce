// Message boxes and the number menu (copy in four forms, paste), each
// holding the focus while it is open and handing it back when it closes.

let openDialog = null;
let openMenu = null;

// A message is open until its dialog closes, not until the close event
// arrives: that comes a task later, and a key pressed in between belongs
// to the window again.
function messageOpen() {
    return openDialog !== null && openDialog.open;
}

function showMessage(title, message) {
    if (openMenu) closeMenu(false);
    if (openDialog) openDialog.close();
    const returnFocus = document.activeElement;
    const dialog = document.createElement('dialog');
    dialog.id = 'MessageBox';
    dialog.className = 'message';
    dialog.setAttribute('aria-labelledby', 'MessageBoxTitle');
    dialog.setAttribute('aria-describedby', 'MessageBoxText');
    const heading = document.createElement('div');
    heading.id = 'MessageBoxTitle';
    heading.className = 'messagetitle';
    heading.textContent = title;
    const body = document.createElement('div');
    body.className = 'messagebody';
    const icon = document.createElement('div');
    icon.className = 'warningicon';
    icon.setAttribute('aria-hidden', 'true');
    icon.textContent = '!';
    const text = document.createElement('div');
    text.id = 'MessageBoxText';
    text.className = 'messagetext';
    text.textContent = message;
    body.append(icon, text);
    const ok = document.createElement('button');
    ok.type = 'button';
    ok.id = 'MessageBoxOk';
    ok.textContent = texts.messageOk;
    ok.addEventListener('click', () => dialog.close());
    const buttons = document.createElement('div');
    buttons.className = 'messagebuttons';
    buttons.append(ok);
    dialog.append(heading, body, buttons);
    // A click beside the box leaves the focus on its button.
    dialog.addEventListener('mousedown', (event) => {
        if (event.target === dialog) event.preventDefault();
    });
    dialog.addEventListener('close', () => {
        // Where the browser has handed the focus back already, or the user
        // has moved it since, it stays.
        const active = document.activeElement;
        const focusLost = !active || active === document.body || dialog.contains(active);
        dialog.remove();
        if (openDialog === dialog) openDialog = null;
        if (focusLost && returnFocus && returnFocus.isConnected && !returnFocus.disabled) returnFocus.focus();
    });
    document.body.append(dialog);
    openDialog = dialog;
    dialog.showModal();
    ok.focus();
}

function buildMenu() {
    const menu = document.createElement('div');
    menu.id = 'NumberMenu';
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    menu.setAttribute('aria-label', texts.menuName);
    menu.hidden = true;
    for (const entry of texts.menu) {
        if (entry.form < 0) {
            const separator = document.createElement('div');
            separator.className = 'separator';
            separator.setAttribute('role', 'separator');
            menu.append(separator);
        }
        const item = document.createElement('div');
        item.id = entry.name;
        item.className = 'menuitem';
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        const caption = document.createElement('span');
        caption.className = 'caption';
        item.dataset.key = setCaption(caption, entry.caption);
        const keys = document.createElement('span');
        keys.className = 'keys';
        keys.textContent = entry.keys;
        // The keys as the menu shows them, or the letter that chooses the entry.
        item.setAttribute('aria-keyshortcuts', entry.keys ? entry.keys.replace('Strg', 'Control') : item.dataset.key);
        item.append(caption, keys);
        item.addEventListener('click', () => choose(entry));
        item.addEventListener('pointermove', () => item.focus());
        menu.append(item);
    }
    menu.addEventListener('keydown', menuKey);
    document.body.append(menu);
    return menu;
}

function menuItems() {
    return [...document.querySelectorAll('#NumberMenu .menuitem')];
}

function choose(entry) {
    closeMenu(true);
    if (entry.form < 0) pasteFromMenu();
    else copy(entry.form);
}

function menuKey(event) {
    const items = menuItems();
    const at = items.indexOf(document.activeElement);
    let target = null;
    switch (event.key) {
        case 'ArrowDown':
            target = items[(at + 1) % items.length];
            break;
        case 'ArrowUp':
            target = items[(at - 1 + items.length) % items.length];
            break;
        case 'Home':
            target = items[0];
            break;
        case 'End':
            target = items[items.length - 1];
            break;
        case 'Escape':
        case 'Tab':
            closeMenu(true);
            break;
        case 'Enter':
        case ' ':
            if (at >= 0) choose(texts.menu[at]);
            break;
        default: {
            const index = items.findIndex((item) => item.dataset.key === event.key.toUpperCase());
            if (index < 0 || event.ctrlKey || event.altKey) return;
            choose(texts.menu[index]);
        }
    }
    event.preventDefault();
    event.stopPropagation();
    if (target) target.focus();
}

// Opens at the mouse, or for the keyboard at the focused control's middle,
// and stays inside the page's visible area.
function showMenu(x, y) {
    const menu = document.getElementById('NumberMenu');
    menu.returnFocus = document.activeElement;
    menu.hidden = false;
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    const left = Math.max(0, Math.min(x, document.documentElement.clientWidth - width));
    const top = Math.max(0, Math.min(y, document.documentElement.clientHeight - height));
    menu.style.left = left + 'px';
    menu.style.top = top + 'px';
    openMenu = menu;
    menuItems()[0].focus();
}

function closeMenu(restoreFocus) {
    const menu = openMenu;
    if (!menu) return;
    openMenu = null;
    menu.hidden = true;
    const back = menu.returnFocus;
    if (restoreFocus && back && back.isConnected && !back.disabled) back.focus();
}

function keyboardMenuPlace() {
    const focused = document.activeElement;
    const rect = (focused && focused !== document.body ? focused : document.getElementById('Form1'))
        .getBoundingClientRect();
    return [rect.left + rect.width / 2, rect.top + rect.height / 2];
}
