// The button pictures as SVG, written from the core's shapes: each shape
// in its order, on the core's grid, with its pen (colour, width, cap and
// join) and its fill, as the desktop window's painter draws them.

const svgNs = 'http://www.w3.org/2000/svg';

// An arc of the ellipse in the box from start over span degrees, counted
// counter-clockwise from three o'clock as the core counts them; the page's
// y axis points down, so a positive span sweeps against the clock.
function arcPath({ left, top, width, height, start, span }) {
    const rx = width / 2;
    const ry = height / 2;
    const point = (degrees) => {
        const radians = (degrees * Math.PI) / 180;
        return `${left + rx + rx * Math.cos(radians)} ${top + ry - ry * Math.sin(radians)}`;
    };
    // A whole turn as two halves: one arc command cannot end where it starts.
    const turns = Math.abs(span) >= 360 ? [span / 2, span / 2] : [span];
    let d = 'M' + point(start);
    let at = start;
    for (const part of turns) {
        at += part;
        d += `A${rx} ${ry} 0 ${Math.abs(part) > 180 ? 1 : 0} ${part > 0 ? 0 : 1} ${point(at)}`;
    }
    return d;
}

const geometry = {
    path: (shape) => ['path', { d: shape.d }],
    arc: (shape) => ['path', { d: arcPath(shape) }],
    rectangle: (shape) => ['rect', { x: shape.left, y: shape.top, width: shape.width, height: shape.height }],
    circle: (shape) => ['circle', { cx: shape.cx, cy: shape.cy, r: shape.r }],
};

export function pictureSvg(picture, grid) {
    const svg = document.createElementNS(svgNs, 'svg');
    svg.setAttribute('viewBox', `0 0 ${grid} ${grid}`);
    svg.setAttribute('width', '16');
    svg.setAttribute('height', '16');
    svg.setAttribute('aria-hidden', 'true');
    svg.classList.add('picture', 'picture-' + picture.kind.toLowerCase());
    if (picture.greyedWhenDisabled) svg.classList.add('greyed');
    for (const shape of picture.shapes) {
        const [tag, attributes] = geometry[shape.kind](shape);
        const element = document.createElementNS(svgNs, tag);
        for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
        element.setAttribute('fill', shape.fill ?? 'none');
        const pen = shape.stroke;
        if (pen) {
            element.setAttribute('stroke', pen.colour);
            element.setAttribute('stroke-width', pen.width);
            element.setAttribute('stroke-linecap', pen.cap);
            element.setAttribute('stroke-linejoin', pen.join);
        }
        svg.append(element);
    }
    return svg;
}
