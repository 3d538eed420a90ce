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

// The greyed picture of a disabled button as the window's style makes it:
// each pixel's grey level, a third of it, lifted by the disabled window
// colour's brightness, picks a shade on the scale from black over that colour
// to white; the pixel keeps its opacity.
function greyedFilter(grid, windowColour) {
    const background = [1, 3, 5].map((at) => parseInt(windowColour.slice(at, at + 2), 16));
    const [red, green, blue] = background;
    let intensity = Math.trunc((77 * red + 150 * green + 28 * blue) / 255);
    const vivid = (a, b, c) => a - 191 > b && a - 191 > c;
    if (vivid(red, green, blue) || vivid(green, red, blue) || vivid(blue, red, green))
        intensity = Math.min(255, intensity + 91);
    else if (intensity <= 128) intensity -= 51;
    const shade = (level, index) =>
        index < 128 ? (level * (index << 1)) >> 8 : Math.min(level + ((index - 128) << 1), 255);
    const table = (level) =>
        Array.from({ length: 256 }, (_, grey) => shade(level, Math.trunc(grey / 3) + 130 - Math.trunc(intensity / 3)) / 255)
            .map((value) => +value.toFixed(4))
            .join(' ');
    const filter = element('filter', {
        id: 'greyed',
        filterUnits: 'userSpaceOnUse',
        x: -grid,
        y: -grid,
        width: 3 * grid,
        height: 3 * grid,
        'color-interpolation-filters': 'sRGB',
    });
    const grey = '0.34375 0.5 0.15625 0 0 ';
    filter.append(
        element('feColorMatrix', { type: 'matrix', values: grey + grey + grey + '0 0 0 1 0' }),
        element('feComponentTransfer', {}),
    );
    filter.lastChild.append(
        ...['R', 'G', 'B'].map((channel, index) =>
            element('feFunc' + channel, { type: 'table', tableValues: table(background[index]) }),
        ),
    );
    return filter;
}

function element(tag, attributes) {
    const made = document.createElementNS(svgNs, tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
    return made;
}

let greyedWritten = false; // the filter, once for all pictures

// The picture's SVG; windowColour, the disabled window colour, greys it.
export function pictureSvg(picture, grid, windowColour) {
    const svg = element('svg', { viewBox: `0 0 ${grid} ${grid}`, width: 16, height: 16, 'aria-hidden': 'true' });
    svg.classList.add('picture', 'picture-' + picture.kind.toLowerCase());
    if (picture.greyedWhenDisabled) {
        svg.classList.add('greyed');
        if (!greyedWritten) svg.append(greyedFilter(grid, windowColour));
        greyedWritten = true;
    }
    const shapes = element('g', {});
    for (const shape of picture.shapes) {
        const [tag, attributes] = geometry[shape.kind](shape);
        const drawn = element(tag, { ...attributes, fill: shape.fill ?? 'none' });
        const pen = shape.stroke;
        if (pen) {
            drawn.setAttribute('stroke', pen.colour);
            drawn.setAttribute('stroke-width', pen.width);
            drawn.setAttribute('stroke-linecap', pen.cap);
            drawn.setAttribute('stroke-linejoin', pen.join);
        }
        shapes.append(drawn);
    }
    svg.append(shapes);
    return svg;
}
