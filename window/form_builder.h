#pragma once
// Builds the widget of one row of the form description: the control's
// class for its kind, its object name, place, size, face, colour, caption
// and accessible name. Handlers and what the control shows at run time are
// the window's to add.

#include "form/form_description.h"

class QWidget;

namespace bitorama {

// The widget for `control` inside `parent`; nullptr for the window's own row.
QWidget* BuildControl(const Control& control, QWidget* parent);

} // namespace bitorama
