#pragma once
// The pictures of the picture buttons, drawn from their shapes in the core
// (form/pictures.h), so that they look the same on every desktop, on the
// offscreen platform and on the page.

#include "form/form_description.h"

#include <QIcon>

namespace bitorama {

// The picture of the kind; an empty icon for PictureKind::None.
QIcon ButtonPicture(PictureKind kind);

} // namespace bitorama
