// The clipboard: copying the number in one of its forms, pasting a text
// for the core to read.

let pendingCopy = null;

function paste(text) {
    const result = loadText(text, false);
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
