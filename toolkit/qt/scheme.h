#pragma once

#include <QPalette>

namespace toolkit::qt {

// The standard colour scheme: Qt's own light palette, which a desktop without a theme of its own
// gets. A form's window is drawn in it whatever the desktop's theme, because the form fixes its
// own back colours and the system colours it mixes with them were chosen for this scheme; a dark
// or high-contrast theme's white text on the form's pale yellow could not be read. Every role of
// every group is set, so that no role falls back to the desktop's palette.
QPalette standardScheme();

}  // namespace toolkit::qt
