// Building the controls: one element per control of the core's form
// description, placed and styled as the desktop window places its widgets,
// and the row of 63 bits with its indicators, buttons and powers of two.
// They only show: every event on them goes to the session (shell.js).

import { pictureSvg } from './pictures.js';

export const controls = new Map(); // control name -> element
export const bitButtons = [];
export const bitShapes = [];
export const statusPanels = [];
let form = null; // the form description
let pictures = null; // the core's button pictures

// "&Alle" -> "Alle" with the accelerator letter underlined.
export function setCaption(element, caption) {
    element.textContent = '';
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) {
        element.append(caption);
        return '';
    }
    const key = document.createElement('u');
    key.textContent = caption[at + 1];
    element.append(caption.slice(0, at), key, caption.slice(at + 2));
    return caption[at + 1].toUpperCase();
}

export function place(element, rect) {
    if (rect.left !== undefined) element.style.left = rect.left + 'px';
    if (rect.top !== undefined) element.style.top = rect.top + 'px';
    if (rect.width !== undefined) element.style.width = rect.width + 'px';
    if (rect.height !== undefined) element.style.height = rect.height + 'px';
}

function applyFace(element, face) {
    if (!face) return;
    element.style.fontFamily = `"${face.family}"`;
    element.style.fontSize = face.pixels + 'px';
    element.style.fontWeight = face.bold ? '700' : '400';
    element.style.fontStyle = face.italic ? 'italic' : 'normal';
}

const builders = {
    panel(control) {
        return document.createElement('div');
    },
    groupBox(control) {
        const box = document.createElement('div');
        box.setAttribute('role', 'group');
        const title = document.createElement('span');
        title.className = 'title';
        title.id = control.name + 'Title';
        setCaption(title, control.caption);
        box.setAttribute('aria-labelledby', title.id);
        box.append(title);
        return box;
    },
    staticText(control) {
        // A caption that names an edit is that edit's label.
        const label = document.createElement(control.buddy ? 'label' : 'div');
        if (control.buddy) label.htmlFor = control.buddy;
        label.textContent = control.caption;
        return label;
    },
    fittedLabel(control) {
        const label = document.createElement('div');
        label.textContent = control.caption ?? '';
        return label;
    },
    disabledEdit(control) {
        const edit = document.createElement('input');
        edit.type = 'text';
        edit.disabled = true;
        edit.value = control.caption ?? '';
        if (control.accessibleName) edit.setAttribute('aria-label', control.accessibleName);
        return edit;
    },
    pictureButton(control) {
        const button = document.createElement('button');
        button.type = 'button';
        button.append(
            pictureSvg(
                pictures.pictures.find((p) => p.kind === control.picture),
                pictures.grid,
                pictures.palette.find((p) => p.role === 'Window').disabled,
            ),
        );
        const caption = document.createElement('span');
        caption.className = 'caption';
        const key = setCaption(caption, control.caption);
        if (key) button.setAttribute('aria-keyshortcuts', 'Alt+' + key);
        button.append(caption);
        return button;
    },
    upDown(control) {
        const upDown = document.createElement('div');
        upDown.setAttribute('role', 'spinbutton');
        upDown.setAttribute('aria-label', control.accessibleName);
        upDown.setAttribute('aria-valuemin', control.minimum);
        upDown.setAttribute('aria-valuemax', control.maximum);
        for (const [step, name, label] of [
            [+1, 'UpButton', control.upName],
            [-1, 'DownButton', control.downName],
        ]) {
            const arrow = document.createElement('button');
            arrow.type = 'button';
            arrow.id = control.name + name;
            arrow.tabIndex = -1;
            arrow.className = step > 0 ? 'up' : 'down';
            arrow.setAttribute('aria-label', label);
            upDown.append(arrow);
        }
        return upDown;
    },
    statusBar(control) {
        const bar = document.createElement('div');
        bar.setAttribute('role', 'status');
        bar.setAttribute('aria-live', 'off');
        const panels = form.statusPanels.map((width, index) => {
            const panel = document.createElement('div');
            panel.className = 'statuspanel';
            panel.id = control.name + 'Panel' + index;
            if (index + 1 < form.statusPanels.length) panel.style.width = width + 'px';
            else panel.classList.add('last');
            bar.append(panel);
            return panel;
        });
        statusPanels.push(...panels);
        const grip = document.createElement('div');
        grip.className = 'grip';
        grip.setAttribute('aria-hidden', 'true');
        bar.append(grip);
        return bar;
    },
};

// Places a control as an arrangement has it: at start, and again whenever
// the page takes another arrangement.
export function placeControl(element, control) {
    // A fitted label grows with its text from its top-left corner, or
    // wraps inside its width where the arrangement says so.
    // The status bar lies in the flow below the rest, so that it can
    // stick to the bottom of a lower screen.
    if (control.kind === 'fittedLabel') {
        place(element, { left: control.left, top: control.top });
        element.style.width = control.wraps ? control.width + 'px' : '';
    } else if (control.kind === 'statusBar') place(element, { width: control.width, height: control.height });
    else place(element, control);
    applyFace(element, control.face);
    if (control.colour) element.style.color = control.colour;
    element.classList.toggle('wraps', control.wraps === true);
    // Placed wider than tall, the selector's arrows stand side by side.
    if (control.kind === 'upDown') element.classList.toggle('across', control.width > control.height);
}

function buildControl(control) {
    const element = builders[control.kind](control);
    element.id = control.name;
    element.classList.add('control', control.kind);
    placeControl(element, control);
    if (!control.visible) element.hidden = true;
    if (!control.enabled && element instanceof HTMLButtonElement) element.disabled = true;
    controls.set(control.name, element);
    (controls.get(control.parent) ?? document.getElementById('Form1')).append(element);
    return element;
}

// A verdict is a note named by its text ("teilbar durch 3!!!"), with the
// working as its description; plain text would be read without either.
function nameVerdicts() {
    for (let i = 0; i < form.verdictTextCount; ++i) {
        const verdict = controls.get('StaticText' + (form.firstVerdictText + i));
        verdict.setAttribute('role', 'note');
        verdict.setAttribute('aria-label', verdict.textContent);
    }
}

const powerLabels = { base: [], exponent: [] };

function buildBitRow(parent) {
    const row = document.createElement('div');
    row.id = 'BitRow';
    row.className = 'bitrow';
    parent.append(row);
    // Each row of the column is completed before the next, so the tab
    // chain runs from bit 0 to bit 62.
    for (const column of form.bitColumns) {
        const shape = document.createElement('div');
        shape.id = column.shape.name;
        shape.className = 'bitshape';
        shape.setAttribute('role', 'img');
        const circle = document.createElement('div');
        circle.className = 'circle';
        shape.append(circle);
        row.append(shape);
        bitShapes.push(shape);
    }
    for (const column of form.bitColumns) {
        const button = document.createElement('button');
        button.type = 'button';
        button.id = column.button.name;
        button.className = 'bitbutton';
        button.dataset.tag = column.tag;
        button.textContent = column.caption;
        row.append(button);
        bitButtons.push(button);
    }
    for (const kind of ['base', 'exponent']) {
        for (const column of form.bitColumns) {
            const label = document.createElement('div');
            label.id = column[kind].name;
            label.className = 'power ' + kind;
            label.textContent = column[kind].caption;
            row.append(label);
            powerLabels[kind].push(label);
        }
    }
    placeBitRow(form);
}

// Places the 63 columns as an arrangement has them.
export function placeBitRow(arrangement) {
    const faces = arrangement.bitRow;
    arrangement.bitColumns.forEach((column, n) => {
        place(bitShapes[n], column.shape);
        place(bitButtons[n], column.button);
        applyFace(bitButtons[n], faces.buttonFace);
        for (const kind of ['base', 'exponent']) {
            const label = powerLabels[kind][n];
            place(label, { left: column[kind].left, top: column[kind].top });
            applyFace(label, faces[kind + 'Face']);
            label.style.color = faces.colour;
        }
    });
}

// The window as the form description has it, in Form1, the picture
// buttons with the core's pictures.
export function buildForm(description, pictureSet) {
    form = description;
    pictures = pictureSet;
    const form1 = document.getElementById('Form1');
    form1.style.width = form.clientWidth + 'px';
    form1.style.height = form.clientHeight + 'px';
    for (const control of form.controls) buildControl(control);
    buildBitRow(controls.get(form.bitRowParent));
    nameVerdicts();
}
