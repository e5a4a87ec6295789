#pragma once

#include <QPainter>
#include <QPalette>

#include "toolkit/control.h"

namespace toolkit::qt {

// Paints a windowless control (a shape, a line or a label) in its form's coordinates.
void paintWindowless(QPainter& painter, const Control& control, const QPalette& palette);

// Disabled text as the classic controls draw it: engraved, a light copy under a dark one.
void drawDisabledText(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QPalette& palette);

}  // namespace toolkit::qt
