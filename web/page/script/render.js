// Rendering the view: the session answers every event that changes what
// the window shows with the whole view, control by control (text, visible,
// enabled, accessible name, description), the status panels and the bit
// columns; the page changes only what differs from the view it showed last.

import { renderAids } from './aids.js';
import { fitBand } from './arrange.js';
import { bitButtons, bitShapes, controls, statusPanels } from './controls.js';

let shown = null; // the view last rendered

function setDescription(element, text) {
    if (text) element.title = text;
    else element.removeAttribute('title');
}

function renderControl(element, now, was, enabling, disabling) {
    if (now.text !== undefined && now.text !== was?.text) {
        if (element instanceof HTMLInputElement) element.value = now.text;
        else element.textContent = now.text;
    }
    if (now.visible !== was?.visible) element.hidden = !now.visible;
    if (now.description !== was?.description) setDescription(element, now.description);
    if (now.accessibleName && now.accessibleName !== was?.accessibleName)
        element.setAttribute('aria-label', now.accessibleName);
    if ('disabled' in element && element.disabled === now.enabled) (now.enabled ? enabling : disabling).push(element);
}

// The view after an answer: a whole one as it comes, the changes of one
// (`changes`: the controls and bits that changed, the other fields where
// they did) over the view before.
export function nextView(view, answered) {
    if (!answered.changes) return answered;
    return {
        controls: { ...view.controls, ...answered.controls },
        panels: answered.panels ?? view.panels,
        bits: view.bits.map((bit, n) => answered.bits[n] ?? bit),
        selector: answered.selector ?? view.selector,
        runOutcome: answered.runOutcome ?? view.runOutcome,
        total: answered.total ?? view.total,
        aids: answered.aids ?? view.aids,
    };
}

// The control of this name, or another element of the page (a message's
// button).
const elementOf = (name) => controls.get(name) ?? document.getElementById(name);

export function moveFocus(name) {
    const element = name ? elementOf(name) : null;
    if (element && document.activeElement !== element) element.focus();
}

// Shows the view (none: the one shown) and moves the focus where the
// session says: after the controls the view enables are enabled and
// before those it disables go, since a browser drops the focus of a
// button that goes to the page.
export function render(view, focus) {
    const enabling = [];
    const disabling = [];
    if (view && view !== shown) {
        const s = shown;
        for (const [name, now] of Object.entries(view.controls)) {
            const element = controls.get(name);
            if (element) renderControl(element, now, s?.controls[name], enabling, disabling);
        }
        view.panels.forEach((text, i) => {
            if (!s || text !== s.panels[i]) statusPanels[i].textContent = text;
        });
        if (!s || view.selector !== s.selector)
            controls.get('CtrlUpDown').setAttribute('aria-valuenow', view.selector);
        // A screen reader says the verdicts once, after the run; toggles after it
        // leave the sentence as it is, the reset empties it.
        if (!s || view.runOutcome !== s.runOutcome)
            document.getElementById('RunOutcome').textContent = view.runOutcome;
        view.bits.forEach((bit, n) => {
            const was = s?.bits[n];
            if (was && bit.fill === was.fill && bit.set === was.set && bit.button === was.button) return;
            bitShapes[n].firstChild.style.backgroundColor = bit.fill;
            // What tells set from clear where the fill colours are overridden.
            bitShapes[n].classList.toggle('set', bit.set);
            bitShapes[n].setAttribute('aria-label', bit.shape);
            bitButtons[n].setAttribute('aria-label', bit.button);
            bitButtons[n].title = bit.toolTip;
        });
        renderAids(view, s);
        shown = view;
    }
    for (const element of enabling) element.disabled = false;
    moveFocus(focus);
    for (const element of disabling) element.disabled = true;
    if (enabling.length + disabling.length > 0 || view) fitBand();
}
