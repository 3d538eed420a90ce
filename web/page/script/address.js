// The address: "#zahl=DIGITS" loads a number when the page opens or the
// address changes, and follows the total as it changes.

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

// A refused number leaves the page at 0 when it opens, and later at the
// number it showed; the message says which.
function loadFromAddress(atStart) {
    const text = addressText();
    if (text === null) return;
    const result = loadText(text, true);
    if (result.accepted) update(result.display);
    else showMessage(texts.addressTitle, `${result.message}\n\n${atStart ? texts.addressAtStart : texts.addressKept}`);
}
