#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>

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

// The focus mark of every control that the toolkit draws itself: a solid frame along the inside of
// the outline, thick enough to see at a glance, in a colour that the control's own colours set off.
void paintFocusFrame(QPainter& painter, const QRectF& outline, const QColor& colour);
// Whether a widget shows its focus mark: as the style's own marks, once the keyboard has moved
// the focus in its window, so that the window looks the same to a player who only clicks.
bool showsFocusMark(const QWidget& widget);

// Disabled text as the classic controls draw it: engraved, a light copy under a dark one.
void drawDisabledText(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QPalette& palette);

}  // namespace toolkit::qt
