#pragma once
// Pictures for the picture buttons, drawn in code so that they look the
// same on every desktop and on the offscreen platform (Qt's styles offer no
// picture for "Retry" or "All" there).

#include <QIcon>

namespace bitorama {

enum class ButtonKind { OK, Retry, All, Close };

QIcon ButtonPicture(ButtonKind kind);

} // namespace bitorama
