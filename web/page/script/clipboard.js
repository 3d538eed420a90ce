// The clipboard as the browser gives it: a text written in the page's copy
// event, and a text read where the browser allows a page to read it.

let pending = null; // the text the copy event in progress writes

// Writes the text: through the page's copy event where the browser runs
// one for the page, else through the asynchronous clipboard.
export function writeClipboard(text) {
    pending = text;
    const done = document.execCommand('copy');
    if (!done && navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
    pending = null;
}

// The text a copy event of the page's own writes; null for one the
// browser started by itself.
export const pendingCopy = () => pending;

// The clipboard's text; refused where the browser does not let the page
// read it.
export function readClipboard() {
    if (!navigator.clipboard?.readText) return Promise.reject(new Error('no clipboard to read'));
    return navigator.clipboard.readText();
}
