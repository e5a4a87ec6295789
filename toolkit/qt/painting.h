#pragma once

#include <QPainter>
#include <QPalette>

#include "toolkit/control.h"
#include "toolkit/qt/shapepictures.h"
#include "toolkit/shapes.h"

namespace toolkit::qt {

// Paints a windowless control (a shape, a line or a label) in its form's coordinates, its shapes
// from pictures.
void paintWindowless(QPainter& painter, const Control& control, const QPalette& palette, ShapePictures& pictures);

// The rectangle that a shape fills, in its form's coordinates.
QRectF shapeOutline(const Shape& shape);
// Draws a shape itself, outline by outline, as its pictures are made.
void paintShape(QPainter& painter, const Shape& shape, const QPalette& palette);

// Disabled text as the classic controls draw it: engraved, a light copy under a dark one.
void drawDisabledText(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QPalette& palette);

}  // namespace toolkit::qt
