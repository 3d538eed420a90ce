// Keys: a DOM key event as a chord of the session (session/chord.h): the
// modifiers Ctrl, Alt and Shift, then the key's name. What a chord does is
// the session's to say. Letters and digits are taken by their place on the
// keyboard (event.code), so that Alt+A is Alt+A on every layout.

const named = {
    Enter: 'Enter',
    NumpadEnter: 'Enter',
    ' ': 'Space',
    Tab: 'Tab',
    Escape: 'Escape',
    ArrowLeft: 'Left',
    ArrowRight: 'Right',
    ArrowUp: 'Up',
    ArrowDown: 'Down',
    Home: 'Home',
    End: 'End',
    ContextMenu: 'Menu',
    F10: 'F10',
    Insert: 'Insert',
    '+': 'Plus',
    '-': 'Minus',
    '=': 'Equal',
    '*': 'Asterisk',
    '/': 'Slash',
    PageUp: 'PageUp',
    PageDown: 'PageDown',
    Backspace: 'Backspace',
    Delete: 'Delete',
};

// The numeric keypad's four signs have names of their own.
const keypad = ['NumpadAdd', 'NumpadSubtract', 'NumpadMultiply', 'NumpadDivide'];
// Keys named by the character they type, whatever key of the layout types it
// ("/" is Shift+7 on a German keyboard, "*" Shift+8 on an English one).
const typed = ['+', '-', '*', '/', '='];

function keyName(event) {
    if (keypad.includes(event.code)) return event.code;
    if (typed.includes(event.key)) return named[event.key];
    const place = event.code.match(/^(?:Key([A-Z])|Digit([0-9]))$/);
    if (place) return place[1] ?? place[2];
    return named[event.key] ?? null;
}

// "Ctrl+Shift+F10" and the like; null for a key the session has no name
// for (it is the browser's), and for any chord with the Meta key.
export function chordOf(event) {
    const key = keyName(event);
    if (key === null || event.metaKey) return null;
    return (event.ctrlKey ? 'Ctrl+' : '') + (event.altKey ? 'Alt+' : '') + (event.shiftKey ? 'Shift+' : '') + key;
}
