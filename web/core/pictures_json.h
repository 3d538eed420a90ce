#pragma once
// The button pictures and the light palette (form/pictures.h) as JSON, for
// the page, which writes the pictures as SVG and the colours as CSS custom
// properties.

#include <string>

namespace bitorama {

// {"grid":16,
//  "pictures":[{"kind":"OK","greyedWhenDisabled":true,"shapes":[SHAPE, ...]}, ...],
//  "palette":[{"role":"WindowText","active":"#000000","disabled":"#bebebe"}, ...]}
// A SHAPE has "kind" ("path", "arc", "rectangle" or "circle"), "stroke"
// ({"colour","width","cap","join"} or null), "fill" (a colour or null) and
// by its kind "d" (SVG path data), "left", "top", "width", "height",
// "start", "span" (degrees, counter-clockwise from three o'clock), or
// "cx", "cy", "r". Colours are "#rrggbb", or "#rrggbbaa" where not opaque;
// lengths are in grid units.
std::string PicturesJson();

} // namespace bitorama
