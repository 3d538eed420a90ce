// The arrangement for the viewport: the form as drawn where the viewport
// holds it, and otherwise the core's compact arrangement of the same
// controls for the viewport's width, chosen again on every resize, turn
// and browser zoom. In the compact arrangement the band with the total,
// the hexadecimal value and the number word stays at the top of the
// viewport while the bit rows scroll under it.

import { callJson } from './core.js';
import { controls, place, placeBitRow, placeControl, statusPanels } from './controls.js';

let form = null; // the form description
let arrangement = null; // the arrangement the page shows
let arrangedFor = ''; // the viewport it was chosen for
let arrangedSpare = 0; // the height a compact form is lower than the viewport
let numberBand = null; // the band's element, made for the first compact arrangement
const bandControls = []; // [element, the sibling it stood before in GroupBox1]
const arrangedListeners = []; // told of every arrangement the page takes

function arrange() {
    const root = document.documentElement;
    const width = root.clientWidth;
    const height = root.clientHeight;
    if (arrangedFor === `${width}x${height}`) return;
    arrangedFor = `${width}x${height}`;
    const next = callJson('bitorama_arrangement', width, height);
    // The form's edge takes a pixel on each side where there is room.
    root.classList.toggle('edgeless', width < next.clientWidth + 2);
    const compact = next.kind === 'compact';
    // A compact form lower than the viewport fills it, the status bar at
    // the bottom edge as a window has it.
    const spare = compact ? Math.max(0, height - next.clientHeight) : 0;
    if (arrangement && JSON.stringify(next) === JSON.stringify(arrangement) && spare === arrangedSpare) return;
    arrangement = next;
    arrangedSpare = spare;
    root.classList.toggle('compact', compact);
    const form1 = document.getElementById('Form1');
    form1.style.width = next.clientWidth + 'px';
    form1.style.height = next.clientHeight + spare + 'px';
    for (const control of next.controls) placeControl(controls.get(control.name), control);
    placeBitRow(next);
    const bar = next.controls.find((control) => control.kind === 'statusBar');
    form1.style.setProperty('--status-top', bar.top + spare + 'px');
    statusPanels.forEach((panel, i) => {
        const rect = next.statusRects[i];
        panel.style.cssText = '';
        if (compact) place(panel, rect);
        else if (i + 1 < statusPanels.length) panel.style.width = form.statusPanels[i] + 'px';
    });
    keepBand(compact ? next.numberBand : null, next);
    for (const listener of arrangedListeners) listener(next);
}

// The number band's controls in an element of their own that sticks to the
// top of the viewport, or back in GroupBox1 as the form has them.
function keepBand(band, next) {
    const box = controls.get(next.bitRowParent);
    if (!band) {
        if (!numberBand) return;
        for (const [element, before] of [...bandControls].reverse()) box.insertBefore(element, before);
        numberBand.remove();
        document.documentElement.style.scrollPaddingTop = '';
        return;
    }
    if (!numberBand) {
        numberBand = document.createElement('div');
        numberBand.className = 'numberband';
        const inside = (c) =>
            c.parent === next.bitRowParent && c.top >= band.top && c.top + c.height <= band.top + band.height;
        for (const control of next.controls.filter(inside)) {
            const element = controls.get(control.name);
            bandControls.push([element, element.nextSibling]);
        }
    }
    if (!numberBand.isConnected) {
        box.insertBefore(numberBand, box.querySelector('.title').nextSibling);
        for (const [element] of bandControls) numberBand.append(element);
    }
    // A pixel in from the box's frame on either side.
    place(numberBand, { width: band.width - 4, height: band.height });
    numberBand.style.margin = `${band.top}px 0 0 ${band.left + 2}px`;
    for (const [element] of bandControls) {
        const control = next.controls.find((c) => c.name === element.id);
        place(element, { left: control.left - band.left - 2, top: control.top - band.top });
    }
    fitBand();
}

// The band as high as what it shows: the room for the longest number
// word stays in the box, but the rows scroll under only the lines in use.
export function fitBand() {
    if (!numberBand?.isConnected) return;
    const bottom = Math.max(...bandControls.map(([element]) => element.offsetTop + element.offsetHeight));
    const height = Math.min(bottom + 3, arrangement.numberBand.height);
    numberBand.style.height = height + 'px';
    // A control the focus moves to is not left under the band.
    document.documentElement.style.scrollPaddingTop = height + 'px';
}

// The arrangement the page shows.
export const shownArrangement = () => arrangement;

// Calls listener(arrangement) now and whenever the page takes another one.
export function whenArranged(listener) {
    arrangedListeners.push(listener);
    if (arrangement) listener(arrangement);
}

// Arranges the form for the viewport now and whenever the viewport changes.
export function arrangeForm(description) {
    form = description;
    arrange();
    followViewport();
}

function followViewport() {
    let pending = false;
    const again = () => {
        if (pending) return;
        pending = true;
        requestAnimationFrame(() => {
            pending = false;
            arrange();
        });
    };
    window.addEventListener('resize', again);
    // A scroll bar coming or going changes the width without a resize.
    new ResizeObserver(again).observe(document.documentElement);
}
