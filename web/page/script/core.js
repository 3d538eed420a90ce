// The bridge to the core: the C++ core, compiled to WebAssembly
// (bitorama_core.wasm, started by its loader ahead of this script), holds the
// register, every text and every rule. The page hands each user event to
// the core's session through one C function and reads its answer, JSON.

let core = null; // the WebAssembly module

export async function startCore() {
    core = await BitoramaCore();
}

export function callJson(name, ...args) {
    return JSON.parse(core.UTF8ToString(core['_' + name](...args)));
}

// One event for the session (see web/core/bitorama_web.cpp): its kind, the
// control, chord or menu entry it names, a text (a pasted one byte for
// byte, whatever its length, or the focused control of a key) and a number.
// Answers { outcome, view }, the view only where it changed.
export function send(kind, name = '', text = '', arg = 0) {
    const parts = [kind, name, text];
    const sizes = parts.map((part) => core.lengthBytesUTF8(part) + 1);
    const buffer = core._malloc(sizes[0] + sizes[1] + sizes[2]);
    try {
        const at = [buffer, buffer + sizes[0], buffer + sizes[0] + sizes[1]];
        parts.forEach((part, i) => core.stringToUTF8(part, at[i], sizes[i]));
        return JSON.parse(core.UTF8ToString(core._bitorama_event(...at, sizes[2] - 1, arg)));
    } finally {
        core._free(buffer);
    }
}
