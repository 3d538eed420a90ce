// Keys and focus: moving along the bit row, the window's accelerators,
// Ctrl+Up/Down for the selector, the menu key and Enter for the default
// button.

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

function press(name) {
    const button = controls.get(name);
    if (button.disabled) return;
    button.focus();
    button.click();
}

function windowKey(event) {
    if (messageOpen() || openMenu) return;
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
