// The address: "#zahl=DIGITS" loads a number when the page opens or the
// address changes, and follows the total as it changes.

const addressKey = '#zahl=';
let followed = false; // the address has followed the total once

// The text after "#zahl=", as typed; null when the address has none.
export function addressText() {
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
// in place of the entry it had: the page's history gets no entry per
// number, and Back leaves the page.
export function followInAddress(total) {
    const wanted = addressKey + total;
    if (location.hash === wanted) return;
    if (location.hash === '' && total === '0' && !followed) return;
    followed = true;
    history.replaceState(history.state, '', wanted);
}
