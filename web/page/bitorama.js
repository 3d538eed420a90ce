// The window of Bitorama as a web page. The C++ core (bitorama_core.js, as
// WebAssembly) holds the register and every text; this script builds the
// controls from the core's form description, hands each user event to the
// core and shows the Display it returns, the way the desktop window renders
// its Display onto its widgets. Texts reach the page only as text nodes and
// attribute values, never as markup.
'use strict';

(() => {
    const svgNs = 'http://www.w3.org/2000/svg';
    let core = null; // the WebAssembly module
    let form = null; // the form description
    let texts = null; // the page's own texts (menu, message boxes)
    let shown = null; // the Display last rendered
    let current = null; // the Display the core returned last
    const controls = new Map(); // control name -> element
    const bitButtons = [];
    const bitShapes = [];
    let statusPanels = [];
    let openDialog = null;
    let openMenu = null;
    let pendingCopy = null;

    // ---- The core ---------------------------------------------------------

    function call(name, ...args) {
        return core.UTF8ToString(core['_' + name](...args));
    }

    function callJson(name, ...args) {
        return JSON.parse(call(name, ...args));
    }

    // A pasted or address text goes to the core byte for byte, whatever its
    // length; the core decides what it is.
    function loadText(text) {
        const length = core.lengthBytesUTF8(text);
        const buffer = core._malloc(length + 1);
        try {
            core.stringToUTF8(text, buffer, length + 1);
            return callJson('bitorama_load_text', buffer, length);
        } finally {
            core._free(buffer);
        }
    }

    // ---- Building the form --------------------------------------------------

    // "&Alle" -> "Alle" with the accelerator letter underlined.
    function setCaption(element, caption) {
        element.textContent = '';
        const at = caption.indexOf('&');
        if (at < 0 || at + 1 >= caption.length) {
            element.append(caption);
            return '';
        }
        const key = document.createElement('u');
        key.textContent = caption[at + 1];
        element.append(caption.slice(0, at), key, caption.slice(at + 2));
        return caption[at + 1].toUpperCase();
    }

    function place(element, rect) {
        if (rect.left !== undefined) element.style.left = rect.left + 'px';
        if (rect.top !== undefined) element.style.top = rect.top + 'px';
        if (rect.width !== undefined) element.style.width = rect.width + 'px';
        if (rect.height !== undefined) element.style.height = rect.height + 'px';
    }

    function applyFace(element, face) {
        if (!face) return;
        element.style.fontFamily = `"${face.family}"`;
        element.style.fontSize = face.pixels + 'px';
        element.style.fontWeight = face.bold ? '700' : '400';
        element.style.fontStyle = face.italic ? 'italic' : 'normal';
    }

    function picture(kind) {
        const svg = document.createElementNS(svgNs, 'svg');
        svg.setAttribute('viewBox', '0 0 16 16');
        svg.setAttribute('width', '16');
        svg.setAttribute('height', '16');
        svg.setAttribute('aria-hidden', 'true');
        svg.classList.add('picture', 'picture-' + kind.toLowerCase());
        const add = (tag, attributes) => {
            const shape = document.createElementNS(svgNs, tag);
            for (const [name, value] of Object.entries(attributes)) shape.setAttribute(name, value);
            svg.append(shape);
        };
        const tick = (dx, dy) =>
            add('path', {
                d: `M${2.5 + dx} ${8.5 + dy}L${6 + dx} ${12.5 + dy}L${13.5 + dx} ${3.5 + dy}`,
                class: 'tick',
            });
        switch (kind) {
            case 'OK':
                tick(0, 0);
                break;
            case 'All':
                tick(-2, -1);
                tick(2, 2);
                break;
            case 'Retry':
                // Three quarters of a circle with an arrow head at its open end.
                add('path', { d: 'M8 3A5 5 0 1 0 13 8', class: 'arc' });
                add('path', { d: 'M8 0.5L12.5 3L8 5.5Z', class: 'head' });
                break;
            case 'Close':
                add('rect', { x: 4.5, y: 1.5, width: 9, height: 13, class: 'frame' });
                add('path', { d: 'M4.5 1.5L9.5 3.5L9.5 15.5L4.5 14.5Z', class: 'door' });
                add('circle', { cx: 8.2, cy: 9, r: 0.7, class: 'knob' });
                break;
        }
        return svg;
    }

    const builders = {
        panel(control) {
            return document.createElement('div');
        },
        groupBox(control) {
            const box = document.createElement('div');
            box.setAttribute('role', 'group');
            const title = document.createElement('span');
            title.className = 'title';
            title.id = control.name + 'Title';
            setCaption(title, control.caption);
            box.setAttribute('aria-labelledby', title.id);
            box.append(title);
            return box;
        },
        staticText(control) {
            // A caption that names an edit is that edit's label.
            const label = document.createElement(control.buddy ? 'label' : 'div');
            if (control.buddy) label.htmlFor = control.buddy;
            label.textContent = control.caption;
            return label;
        },
        fittedLabel(control) {
            const label = document.createElement('div');
            label.textContent = control.caption ?? '';
            return label;
        },
        disabledEdit(control) {
            const edit = document.createElement('input');
            edit.type = 'text';
            edit.disabled = true;
            edit.value = control.caption ?? '';
            if (control.accessibleName) edit.setAttribute('aria-label', control.accessibleName);
            return edit;
        },
        pictureButton(control) {
            const button = document.createElement('button');
            button.type = 'button';
            button.append(picture(control.picture));
            const caption = document.createElement('span');
            caption.className = 'caption';
            const key = setCaption(caption, control.caption);
            if (key) button.setAttribute('aria-keyshortcuts', 'Alt+' + key);
            button.append(caption);
            return button;
        },
        upDown(control) {
            const upDown = document.createElement('div');
            upDown.setAttribute('role', 'spinbutton');
            upDown.setAttribute('aria-label', control.accessibleName);
            upDown.setAttribute('aria-valuemin', control.minimum);
            upDown.setAttribute('aria-valuemax', control.maximum);
            for (const [step, name, label] of [
                [+1, 'UpButton', control.upName],
                [-1, 'DownButton', control.downName],
            ]) {
                const arrow = document.createElement('button');
                arrow.type = 'button';
                arrow.id = control.name + name;
                arrow.tabIndex = -1;
                arrow.className = step > 0 ? 'up' : 'down';
                arrow.setAttribute('aria-label', label);
                arrow.addEventListener('click', () => update(callJson('bitorama_selector_step', step)));
                upDown.append(arrow);
            }
            return upDown;
        },
        statusBar(control) {
            const bar = document.createElement('div');
            bar.setAttribute('role', 'status');
            bar.setAttribute('aria-live', 'off');
            statusPanels = form.statusPanels.map((width, index) => {
                const panel = document.createElement('div');
                panel.className = 'statuspanel';
                panel.id = control.name + 'Panel' + index;
                if (index + 1 < form.statusPanels.length) panel.style.width = width + 'px';
                else panel.classList.add('last');
                bar.append(panel);
                return panel;
            });
            const grip = document.createElement('div');
            grip.className = 'grip';
            grip.setAttribute('aria-hidden', 'true');
            bar.append(grip);
            return bar;
        },
    };

    function buildControl(control) {
        const element = builders[control.kind](control);
        element.id = control.name;
        element.classList.add('control', control.kind);
        // A fitted label grows with its text from its top-left corner.
        // The status bar lies in the flow below the rest, so that it can
        // stick to the bottom of a lower screen.
        if (control.kind === 'fittedLabel') place(element, { left: control.left, top: control.top });
        else if (control.kind === 'statusBar') place(element, { width: control.width, height: control.height });
        else place(element, control);
        applyFace(element, control.face);
        if (control.colour) element.style.color = control.colour;
        if (!control.visible) element.hidden = true;
        if (!control.enabled && element instanceof HTMLButtonElement) element.disabled = true;
        controls.set(control.name, element);
        (controls.get(control.parent) ?? document.getElementById('Form1')).append(element);
        return element;
    }

    function buildBitRow(parent) {
        const row = document.createElement('div');
        row.id = 'BitRow';
        row.className = 'bitrow';
        parent.append(row);
        const faces = form.bitRow;
        // Each row of the column is completed before the next, so the tab
        // chain runs from bit 0 to bit 62.
        for (const column of form.bitColumns) {
            const shape = document.createElement('div');
            shape.id = column.shape.name;
            shape.className = 'bitshape';
            shape.setAttribute('role', 'img');
            place(shape, column.shape);
            const circle = document.createElement('div');
            circle.className = 'circle';
            shape.append(circle);
            row.append(shape);
            bitShapes.push(shape);
        }
        for (const column of form.bitColumns) {
            const button = document.createElement('button');
            button.type = 'button';
            button.id = column.button.name;
            button.className = 'bitbutton';
            button.dataset.tag = column.tag;
            button.textContent = column.caption;
            place(button, column.button);
            applyFace(button, faces.buttonFace);
            button.addEventListener('click', () => update(callJson('bitorama_bit_click', column.tag)));
            button.addEventListener('keydown', (event) => moveAlong(column.position, event));
            row.append(button);
            bitButtons.push(button);
        }
        for (const [kind, face] of [
            ['base', faces.baseFace],
            ['exponent', faces.exponentFace],
        ]) {
            for (const column of form.bitColumns) {
                const label = document.createElement('div');
                label.id = column[kind].name;
                label.className = 'power ' + kind;
                label.textContent = column[kind].caption;
                place(label, { left: column[kind].left, top: column[kind].top });
                applyFace(label, face);
                label.style.color = faces.colour;
                row.append(label);
            }
        }
    }

    // Left and Right move along the row as it appears on screen (Left
    // towards bit 62), Home and End to bit 62 and bit 0; Up and Down alone
    // keep the focus where it is.
    function moveAlong(position, event) {
        if (event.altKey || event.metaKey) return;
        const last = bitButtons.length - 1;
        let target;
        switch (event.key) {
            case 'ArrowLeft':
                target = Math.min(position + 1, last);
                break;
            case 'ArrowRight':
                target = Math.max(position - 1, 0);
                break;
            case 'Home':
                target = last;
                break;
            case 'End':
                target = 0;
                break;
            case 'ArrowUp':
            case 'ArrowDown':
                if (!event.ctrlKey) event.preventDefault();
                return;
            default:
                return;
        }
        if (event.ctrlKey || event.shiftKey) return;
        event.preventDefault();
        bitButtons[target].focus();
    }

    // ---- Rendering the Display ----------------------------------------------

    function setFitted(name, text) {
        controls.get(name).textContent = text;
    }

    function setDescription(element, text) {
        if (text) element.title = text;
        else element.removeAttribute('title');
    }

    function render(d, everything) {
        const s = everything ? null : shown;
        const changed = (field) => !s || d[field] !== s[field];
        for (const name of ['PotenzLabel', 'SumValueLabel', 'WordLabel', 'NoteLabel1', 'NoteLabel2']) {
            if (changed(name)) setFitted(name, d[name]);
        }
        for (const name of ['HEXEdit', 'CtrlEdit']) {
            if (changed(name)) controls.get(name).value = d[name];
        }
        if (changed('NoteLabel2Visible')) controls.get('NoteLabel2').hidden = !d.NoteLabel2Visible;
        if (changed('CtrlUpDownPosition'))
            controls.get('CtrlUpDown').setAttribute('aria-valuenow', d.CtrlUpDownPosition);
        if (changed('SpelledOutWord')) {
            for (const name of ['WordLabel', 'StaticText28'])
                setDescription(controls.get(name), d.SpelledOutWord);
        }
        d.StatusBar1.forEach((text, i) => {
            if (!s || text !== s.StatusBar1[i]) statusPanels[i].textContent = text;
        });
        d.VerdictVisible.forEach((visible, i) => {
            const verdict = controls.get('StaticText' + (form.firstVerdictText + i));
            if (!s || visible !== s.VerdictVisible[i]) verdict.hidden = !visible;
            if (!s || d.VerdictWorking[i] !== s.VerdictWorking[i])
                setDescription(verdict, d.VerdictWorking[i]);
        });
        d.BitShapes.forEach((fill, n) => {
            const set = d.BitSet[n] === '1';
            if (s && fill === s.BitShapes[n] && set === (s.BitSet[n] === '1')) return;
            bitShapes[n].firstChild.style.backgroundColor = fill;
            const names = callJson('bitorama_bit_texts', n, set ? 1 : 0);
            bitShapes[n].setAttribute('aria-label', names.shape);
            bitButtons[n].setAttribute('aria-label', names.button);
            bitButtons[n].title = names.toolTip;
        });

        // Buttons are enabled before others are disabled, so that the focus
        // can move on to a usable one before its own button goes: after a
        // run to "Wiederholen", the next thing to press, and otherwise to
        // bit 0. A browser would drop it to the page.
        const buttons = [
            ['OKBtn', 'OKBtnEnabled'],
            ['TestAllBitBtn', 'TestAllBitBtnEnabled'],
            ['RetryBtn', 'RetryBtnEnabled'],
        ];
        for (const pass of [true, false]) {
            for (const [name, field] of buttons) {
                if (!changed(field) || d[field] !== pass) continue;
                const button = controls.get(name);
                if (!pass && document.activeElement === button)
                    (d.RetryBtnEnabled ? controls.get('RetryBtn') : bitButtons[0]).focus();
                button.disabled = !d[field];
            }
        }
        shown = d;
    }

    function update(display) {
        current = display;
        render(display, false);
        // The browser takes several milliseconds per address change and
        // refuses more than a few hundred in ten seconds: the address follows
        // once the clicks pause.
        clearTimeout(update.addressTimer);
        update.addressTimer = setTimeout(followInAddress, 200);
    }

    // ---- The address ----------------------------------------------------------

    const addressKey = '#zahl=';

    function addressText() {
        const hash = location.hash;
        if (!hash.startsWith(addressKey)) return null;
        const raw = hash.slice(addressKey.length);
        try {
            return decodeURIComponent(raw);
        } catch {
            return raw; // not percent-encoded UTF-8: refused as it stands
        }
    }

    // The address holds the digits of the total once the total has changed,
    // without a new history entry per click.
    function followInAddress() {
        clearTimeout(update.addressTimer);
        const wanted = addressKey + current.TotalValue;
        if (location.hash === wanted) return;
        if (location.hash === '' && current.TotalValue === '0' && !followInAddress.started) return;
        followInAddress.started = true;
        history.replaceState(history.state, '', wanted);
    }

    function loadFromAddress() {
        const text = addressText();
        if (text === null) return;
        const result = loadText(text);
        if (result.accepted) update(result.display);
        else showMessage(texts.addressTitle, result.message);
    }

    // ---- Message boxes, the number menu, the clipboard --------------------------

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
            dialog.remove();
            openDialog = null;
            if (returnFocus && returnFocus.isConnected && !returnFocus.disabled) returnFocus.focus();
        });
        document.body.append(dialog);
        openDialog = dialog;
        dialog.showModal();
        ok.focus();
    }

    function paste(text) {
        const result = loadText(text);
        if (result.accepted) update(result.display);
        else showMessage(texts.pasteTitle, result.message);
    }

    function copy(formIndex) {
        pendingCopy = call('bitorama_number_text', formIndex);
        const done = document.execCommand('copy');
        if (!done && navigator.clipboard) navigator.clipboard.writeText(pendingCopy).catch(() => {});
        pendingCopy = null;
    }

    function pasteFromMenu() {
        if (!navigator.clipboard || !navigator.clipboard.readText) {
            showMessage(texts.pasteTitle, texts.pasteByKeys);
            return;
        }
        navigator.clipboard.readText().then(paste, () => showMessage(texts.pasteTitle, texts.pasteByKeys));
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

    // ---- Keys and the window's events -----------------------------------------

    function press(name) {
        const button = controls.get(name);
        if (button.disabled) return;
        button.focus();
        button.click();
    }

    function windowKey(event) {
        if (openDialog || openMenu) return;
        const key = event.key;
        const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
        if (event.altKey && !event.ctrlKey && !event.metaKey) {
            const accelerators = { KeyA: 'TestAllBitBtn', KeyW: 'RetryBtn', KeyC: 'CloseBtn' };
            const name = accelerators[event.code];
            if (name) {
                event.preventDefault();
                press(name);
            }
            return;
        }
        if (event.ctrlKey && !event.altKey && (key === 'ArrowUp' || key === 'ArrowDown')) {
            event.preventDefault();
            update(callJson('bitorama_selector_step', key === 'ArrowUp' ? 1 : -1));
            return;
        }
        if ((key === 'ContextMenu' && plain) || (key === 'F10' && event.shiftKey && !event.ctrlKey && !event.altKey)) {
            event.preventDefault();
            showMenu(...keyboardMenuPlace());
            return;
        }
        // A focused button takes Enter itself; elsewhere it goes to the
        // default button.
        if (key === 'Enter' && plain && !event.shiftKey) {
            if (document.activeElement instanceof HTMLButtonElement) return;
            event.preventDefault();
            press('OKBtn');
        }
    }

    function closePage() {
        followInAddress();
        window.close();
        // Only a window a script opened may close itself; otherwise the page
        // says so and stays as it is.
        setTimeout(() => {
            if (!window.closed) showMessage(texts.closeTitle, texts.closeNote);
        }, 50);
    }

    function connect() {
        const click = (name, handler) => controls.get(name).addEventListener('click', handler);
        click('OKBtn', () => update(callJson('bitorama_ok')));
        click('TestAllBitBtn', () => update(callJson('bitorama_all')));
        click('RetryBtn', () => {
            update(callJson('bitorama_retry'));
            // Back to the start, where the focus is on bit 0.
            bitButtons[0].focus();
        });
        click('CloseBtn', closePage);

        document.addEventListener('keydown', windowKey);
        document.addEventListener('copy', (event) => {
            if (openDialog) return; // the message text may be copied as it is
            event.preventDefault();
            const text = pendingCopy ?? call('bitorama_number_text', 0);
            event.clipboardData.setData('text/plain', text);
        });
        document.addEventListener('paste', (event) => {
            if (openDialog || openMenu) return;
            event.preventDefault();
            paste(event.clipboardData.getData('text/plain'));
        });
        const form1 = document.getElementById('Form1');
        // Only buttons take the focus: a click on a text, a frame or the
        // selector's arrows leaves it where it is.
        form1.addEventListener('mousedown', (event) => {
            const button = event.target.closest('button');
            if (!button || button.tabIndex < 0) event.preventDefault();
        });
        form1.addEventListener('contextmenu', (event) => {
            event.preventDefault();
            if (openDialog) return;
            const byKeyboard = event.button !== 2 && !event.pointerType;
            if (byKeyboard) showMenu(...keyboardMenuPlace());
            else showMenu(event.clientX, event.clientY);
        });
        document.addEventListener('pointerdown', (event) => {
            if (openMenu && !openMenu.contains(event.target)) closeMenu(false);
        });
        window.addEventListener('hashchange', loadFromAddress);
        window.addEventListener('pagehide', followInAddress);
        window.addEventListener('blur', () => closeMenu(false));
    }

    // ---- Start ------------------------------------------------------------------

    async function start() {
        performance.mark('bitorama-script');
        core = await BitoramaCore();
        performance.mark('bitorama-core');
        form = callJson('bitorama_form');
        texts = callJson('bitorama_page_texts');
        document.title = form.title;
        const form1 = document.getElementById('Form1');
        form1.setAttribute('aria-label', form.title);
        form1.style.width = form.clientWidth + 'px';
        form1.style.height = form.clientHeight + 'px';
        for (const control of form.controls) buildControl(control);
        buildBitRow(controls.get(form.bitRowParent));
        buildMenu();
        performance.mark('bitorama-built');
        connect();
        current = callJson('bitorama_start');
        render(current, true);
        // At start the focus is on bit 0; a refused address's message
        // hands it back there.
        bitButtons[0].focus();
        loadFromAddress();
        form1.dataset.ready = 'true';
        performance.mark('bitorama-ready');
    }

    window.bitoramaPage = {
        // The core's Display as the page shows it, for the page's tests.
        display: () => JSON.stringify(current),
        form: () => JSON.stringify(form),
        ready: start().catch((error) => {
            document.getElementById('Form1').dataset.failed = String(error);
            throw error;
        }),
    };
})();
