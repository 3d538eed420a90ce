// The learning aids as the session's view has them: a section of the form
// below its controls, above the status bar, with the four step buttons, the
// sentence of the last step, and the two number words in parts a learner
// points at, focuses or taps. The marks of a step (the changed bits, the
// changed digits of the total and the hex field) and of a pointed part (its
// digits in the total and the status panels) are drawn as the view says.
// The switch is kept in the browser's localStorage, nothing sent anywhere.

import { whenArranged } from './arrange.js';
import { bitButtons, controls, statusPanels } from './controls.js';

const keptName = 'bitorama.lernhilfen';
let section = null;
let sentence = null; // the last step's sentence, said politely
let spoken = null; // what the page says that no shown text holds
let partLists = null; // [group words, spelled-out word]
let note = null; // the pointed part's places and notes
let hexMarks = null; // the hex field's marks, over its text
let sentenceSet = false; // the render just now set the sentence
let hexMarked = 0;
let totalPanel = -1; // the status panel that shows the total
const stepButtons = new Map();

// The setting as kept; false where the browser keeps nothing (file://,
// a private window) or refuses to.
export function keptAids() {
    try {
        return localStorage.getItem(keptName) === '1';
    } catch {
        return false;
    }
}

export function keepAids(shown) {
    try {
        localStorage.setItem(keptName, shown ? '1' : '0');
    } catch {
        // nothing kept: the next start has them off
    }
}

function element(tag, className, parent) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    parent?.append(made);
    return made;
}

// onPoint(name): the mouse is on a part ("" off it). A finger's tap is a
// click, and the focus points too: the shell hands those on.
export function buildAids(texts, onPoint) {
    totalPanel = texts.totalPanel;
    section = element('div', 'aids groupBox');
    section.id = 'Aids';
    section.hidden = true;
    section.setAttribute('role', 'group');
    const title = element('span', 'title', section);
    title.id = 'AidsTitle';
    title.textContent = texts.aidsTitle;
    section.setAttribute('aria-labelledby', title.id);
    const steps = element('div', 'aidssteps', section);
    steps.id = 'AidsSteps';
    sentence = element('div', 'aidssentence', steps);
    sentence.id = 'AidsSentence';
    sentence.setAttribute('role', 'status');
    sentence.setAttribute('aria-live', 'polite');
    sentence.setAttribute('aria-atomic', 'true');
    partLists = ['GroupParts', 'SpelledParts'].map((id) => {
        const list = element('div', 'aidsparts', section);
        list.id = id;
        return list;
    });
    note = element('div', 'aidsnote', section);
    note.id = 'AidsNote';
    note.setAttribute('aria-hidden', 'true'); // each part's name and description say it
    const form1 = document.getElementById('Form1');
    form1.insertBefore(section, controls.get('StatusBar1') ?? null);
    spoken = element('div', 'offscreen', document.getElementById('Main'));
    spoken.id = 'Announcement';
    spoken.setAttribute('role', 'status');
    spoken.setAttribute('aria-live', 'polite');
    spoken.setAttribute('aria-atomic', 'true');
    hexMarks = element('div', 'hexmarks');
    hexMarks.setAttribute('aria-hidden', 'true');
    hexMarks.hidden = true;
    for (const list of partLists) {
        list.addEventListener('pointerover', (event) => {
            const part = event.target.closest('.part');
            if (event.pointerType === 'mouse' && part) onPoint(part.id);
        });
        list.addEventListener('pointerout', (event) => {
            const part = event.target.closest('.part');
            if (event.pointerType === 'mouse' && part && !part.contains(event.relatedTarget)) onPoint('');
        });
    }
    whenArranged(placeAids);
    new MutationObserver(placeHexMarks).observe(controls.get('HEXEdit'), { attributeFilter: ['style'] });
}

// The form as high as its controls, the aids and the status bar, and at
// least as high as the arrangement made it.
function placeAids(arrangement) {
    const form1 = document.getElementById('Form1');
    const bar = arrangement.controls.find((control) => control.kind === 'statusBar');
    form1.style.setProperty('--aids-top', bar.top + 'px');
    form1.style.setProperty('--aids-least', form1.style.height);
    placeHexMarks();
}

// What a text shows, with each run of marked characters in a <mark>: bit j
// of a mark counts the j-th character from the right end.
export function markText(target, text, changed, pointed) {
    const hasMarks = target.querySelector('mark') !== null;
    if (!changed && !pointed) {
        if (hasMarks) target.textContent = text;
        return;
    }
    const characters = [...text];
    const kind = (i) => {
        const j = characters.length - 1 - i;
        if (j >= 32) return '';
        return ((changed >>> j) & 1 ? ' changed' : '') + ((pointed >>> j) & 1 ? ' pointed' : '');
    };
    const runs = [];
    characters.forEach((character, i) => {
        const k = kind(i);
        if (runs.length > 0 && runs.at(-1).kind === k) runs.at(-1).text += character;
        else runs.push({ kind: k, text: character });
    });
    target.textContent = '';
    for (const run of runs) {
        if (!run.kind) {
            target.append(run.text);
            continue;
        }
        const mark = element('mark', run.kind.trim(), target);
        mark.textContent = run.text;
    }
}

function placeHexMarks() {
    const edit = controls.get('HEXEdit');
    if (!hexMarked) {
        hexMarks.hidden = true;
        return;
    }
    if (hexMarks.previousSibling !== edit) edit.after(hexMarks);
    for (const property of ['left', 'top', 'width', 'height', 'fontFamily', 'fontSize', 'fontWeight', 'fontStyle'])
        hexMarks.style[property] = edit.style[property];
    hexMarks.hidden = false;
}

function renderParts(list, parts) {
    parts.forEach((part, i) => {
        let button = list.children[i];
        if (!button) {
            button = element('button', 'part', list);
            button.type = 'button';
        }
        button.id = part.name;
        button.textContent = part.label;
        button.setAttribute('aria-label', part.accessibleName);
        if (part.description) button.title = part.description;
        else button.removeAttribute('title');
        button.classList.toggle('unspoken', !part.spoken);
        button.classList.toggle('pointed', part.pointed);
    });
    while (list.children.length > parts.length) list.lastChild.remove();
}

// Shows the aids of `view` over those of the view shown before (none: at
// start). Returns whether the section changed its height.
export function renderAids(view, before) {
    const aids = view.aids;
    const was = before?.aids;
    const form1 = document.getElementById('Form1');
    sentenceSet = false;
    view.bits.forEach((bit, n) => bitButtons[n].classList.toggle('changed', bit.changed === true));
    if (aids !== was) {
        section.hidden = !aids.shown;
        form1.classList.toggle('aidsshown', aids.shown);
        document.querySelector('#NumberMenu [data-checkable]')?.setAttribute('aria-checked', String(aids.shown));
        if (aids.shown) {
            for (const [name, button] of Object.entries(aids.buttons)) {
                let shown = stepButtons.get(name);
                if (!shown) {
                    shown = element('button', 'step');
                    shown.type = 'button';
                    shown.id = name;
                    sentence.before(shown);
                    stepButtons.set(name, shown);
                    controls.set(name, shown);
                }
                shown.textContent = button.text;
                shown.setAttribute('aria-label', button.accessibleName);
                shown.title = button.description;
            }
            if (sentence.textContent !== aids.sentence) {
                sentence.textContent = aids.sentence;
                sentenceSet = true;
            }
            renderParts(partLists[0], aids.groupParts);
            renderParts(partLists[1], aids.spelledParts);
            const pointed = [...aids.groupParts, ...aids.spelledParts].find((part) => part.pointed);
            note.textContent = pointed ? [pointed.accessibleName, pointed.description].filter(Boolean).join('\n') : '';
        }
    }
    const total = view.controls.SumValueLabel.text;
    if (aids !== was || total !== before?.controls.SumValueLabel.text)
        markText(controls.get('SumValueLabel'), total, aids.totalChanged, aids.totalPointed);
    view.panels.forEach((text, i) => {
        if (aids === was && text === before?.panels[i]) return;
        // The total's panel shows the total, and its changes.
        markText(statusPanels[i], text, i === totalPanel ? aids.totalChanged : 0, aids.panelPointed?.[i] ?? 0);
    });
    const hex = view.controls.HEXEdit.text;
    if (aids !== was || hex !== before?.controls.HEXEdit.text) {
        hexMarked = aids.hexChanged ?? 0;
        markText(hexMarks, hex, hexMarked, 0);
        placeHexMarks();
    }
}

// The session's announcement, said once: the verdicts of a run and the
// sentence of a step are said by the texts that show them; anything else
// by a region of its own. A sentence said before is said again.
export function announce(text, view) {
    if (text === view.runOutcome) return;
    const region = text === view.aids.sentence ? sentence : spoken;
    if (region === sentence && sentenceSet) return;
    region.textContent = '';
    requestAnimationFrame(() => {
        region.textContent = text;
    });
}
