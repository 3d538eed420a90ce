// The bridge to the core: the C++ core, compiled to WebAssembly
// (bitorama_core.wasm, started by its loader ahead of this script), holds the
// register and every text. The page calls its C functions by name and reads
// their answers, mostly JSON.

let core = null; // the WebAssembly module
let form = null; // the form description
let texts = null; // the page's own texts (menu, message boxes)

function call(name, ...args) {
    return core.UTF8ToString(core['_' + name](...args));
}

function callJson(name, ...args) {
    return JSON.parse(call(name, ...args));
}

// A pasted or address text goes to the core byte for byte, whatever its
// length; the core decides what it is and words a refusal for where the
// text came from.
function loadText(text, fromAddress) {
    const length = core.lengthBytesUTF8(text);
    const buffer = core._malloc(length + 1);
    try {
        core.stringToUTF8(text, buffer, length + 1);
        return callJson('bitorama_load_text', buffer, length, fromAddress ? 1 : 0);
    } finally {
        core._free(buffer);
    }
}
