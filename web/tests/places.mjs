// The described arrangement's places, read the same way in every engine:
// `measure` runs in the page and returns what it finds; the two checks
// compare that with the form description and list what is out of place.

// Every element with an id: its box relative to the parent's box (hidden
// controls shown for the look), its face and colour; and each indicator's
// circle relative to its box.
export function measure() {
    const boxes = {};
    const circles = {};
    for (const element of document.querySelectorAll('[id]')) {
        const hidden = element.hidden;
        element.hidden = false;
        const r = element.getBoundingClientRect();
        const p = element.parentElement.getBoundingClientRect();
        element.hidden = hidden;
        const style = getComputedStyle(element);
        boxes[element.id] = {
            left: r.left - p.left,
            top: r.top - p.top,
            width: r.width,
            height: r.height,
            family: style.fontFamily,
            pixels: parseFloat(style.fontSize),
            bold: style.fontWeight === '700',
            italic: style.fontStyle === 'italic',
            colour: style.color,
            kerning: style.fontKerning,
            ligatures: style.fontVariantLigatures,
        };
        const circle = element.firstElementChild;
        if (circle?.classList.contains('circle')) {
            const c = circle.getBoundingClientRect();
            circles[element.id] = [c.left - r.left, c.top - r.top, c.width, c.height, getComputedStyle(circle).backgroundColor].join();
        }
    }
    return { boxes, circles };
}

export const rgb = (hex) =>
    `rgb(${parseInt(hex.slice(1, 3), 16)}, ${parseInt(hex.slice(3, 5), 16)}, ${parseInt(hex.slice(5, 7), 16)})`;

// The first family of a font-family list, with or without its quotes
// (engines differ in quoting a name with a space).
const firstFamily = (family) => family.split(',')[0].trim().replace(/^"(.*)"$/, '$1');

// Each control at its place, in its face and colour, without kerning.
export function controlsOutOfPlace(description, { boxes }) {
    const wrong = [];
    for (const control of description.controls) {
        const box = boxes[control.name];
        if (!box) {
            wrong.push(`${control.name}: no element with this id`);
            continue;
        }
        const expected = { left: control.left, top: control.top, width: control.width, height: control.height };
        // A fitted label grows with its text; its width as designed is
        // that of its starting caption, rounded to whole pixels.
        if (control.kind === 'fittedLabel') {
            delete expected.height;
            if (control.caption !== '0') delete expected.width;
        }
        for (const [field, want] of Object.entries(expected)) {
            if (Math.round(box[field]) !== want) wrong.push(`${control.name}.${field}: ${box[field]} instead of ${want}`);
        }
        const face = control.face;
        if (firstFamily(box.family) !== face.family || box.pixels !== face.pixels || box.bold !== face.bold ||
            box.italic !== face.italic)
            wrong.push(`${control.name}: face ${box.family} ${box.pixels} ${box.bold} ${box.italic}`);
        if (control.colour && box.colour !== rgb(control.colour))
            wrong.push(`${control.name}: colour ${box.colour} instead of ${control.colour}`);
        if (box.kerning !== 'none' || box.ligatures !== 'none') wrong.push(`${control.name}: kerning or ligatures on`);
    }
    return wrong;
}

// The bit row's 63 columns: indicator and button boxes, the base and
// exponent texts, and each grey circle 13 px across, 26 px below the top
// of its 13 x 65 box.
export function columnsOutOfPlace(description, { boxes, circles }) {
    const wrong = [];
    for (const column of description.bitColumns) {
        for (const part of ['shape', 'button']) {
            const box = boxes[column[part].name];
            for (const field of ['left', 'top', 'width', 'height']) {
                if (Math.round(box[field]) !== column[part][field])
                    wrong.push(`${column[part].name}.${field}: ${box[field]} instead of ${column[part][field]}`);
            }
        }
        for (const part of ['base', 'exponent']) {
            const box = boxes[column[part].name];
            if (box.left !== column[part].left || box.top !== column[part].top)
                wrong.push(`${column[part].name} at ${box.left}, ${box.top}`);
            const face = description.bitRow[part + 'Face'];
            if (box.pixels !== face.pixels || box.colour !== rgb(description.bitRow.colour))
                wrong.push(`${column[part].name}: ${box.pixels} px ${box.colour}`);
        }
        const circle = circles[column.shape.name];
        if (circle !== '0,26,13,13,rgb(128, 128, 128)') wrong.push(`${column.shape.name} circle ${circle}`);
    }
    return wrong;
}
