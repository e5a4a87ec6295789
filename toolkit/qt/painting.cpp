/*
 * Paints lines, labels and shapes straight onto a painter, along with the focus frame and engraved
 * disabled text. paintWindowless() chooses by the control's kind: lines and labels are drawn
 * directly, while shapes go through the ShapePictures passed in, and paintShape() does the actual
 * drawing of one. Some functions save and restore the painter's state; after the others its pen or
 * brush stays changed.
 */
#include "toolkit/qt/painting.h"

#include <algorithm>

#include "toolkit/label.h"
#include "toolkit/qt/convert.h"
#include "toolkit/shapes.h"

namespace toolkit::qt {

namespace {

constexpr double kFocusFrameWidth = 2;

void paintLine(QPainter& painter, const Line& line, const QPalette& palette) {
    // Half a pixel in, a one-pixel pen covers one row or column of pixels instead of straddling
    // two; the square cap then fills the end pixels whole.
    auto centre = [](Twips x, Twips y) {
        constexpr double perPixel = kTwipsPerPixel;
        return QPointF(x / perPixel + 0.5, y / perPixel + 0.5);
    };
    painter.setPen(QPen(toQColor(line.borderColor(), palette), 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(centre(line.x1(), line.y1()), centre(line.x2(), line.y2()));
}

void paintLabel(QPainter& painter, const Label& label, const QPalette& palette) {
    const QRectF r = toPixels(label.geometry());
    painter.fillRect(r, toQColor(label.backColor(), palette));
    // Drawn before the caption and before the return below, so the caption lies over the frame and
    // a label without one still shows it.
    if (label.hasFocusMark()) paintFocusFrame(painter, r, toQColor(label.foreColor(), palette));
    const QString caption = toQString(label.caption());
    if (caption.isEmpty()) return;
    const int flags = static_cast<int>(toQAlignment(label.alignment()) | Qt::AlignTop) | Qt::TextWordWrap;
    painter.save();
    painter.setClipRect(r);
    painter.setFont(toQFont(label.font()));
    if (label.isEnabled()) {
        painter.setPen(toQColor(label.foreColor(), palette));
        painter.drawText(r, flags, caption);
    } else {
        drawDisabledText(painter, r, flags, caption, palette);
    }
    painter.restore();
}

}  // namespace

// Squares and circles take the largest centred square that fits the control.
QRectF shapeOutline(const Shape& shape) {
    const QRectF r = toPixels(shape.geometry());
    if (shape.shape() == ShapeKind::Rectangle) return r;
    // A circle in a control of 100 by 60 gets a side of 60 and runs from 20 to 80 across.
    const double side = std::min(r.width(), r.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(r.center());
    return square;
}

void paintShape(QPainter& painter, const Shape& shape, const QPalette& palette) {
    const QRectF r = shapeOutline(shape);
    // The one-pixel border lies inside the outline: its pen runs half a pixel in.
    const QRectF stroke = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const bool round = shape.shape() == ShapeKind::Circle;
    auto fill = [&](Colour colour) {
        if (round) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(toQColor(colour, palette));
            painter.drawEllipse(stroke);
        } else {
            painter.fillRect(r, toQColor(colour, palette));
        }
    };
    if (shape.backStyle() == Style::Opaque) fill(shape.backColor());
    // Painted second, the fill colour covers the back colour when both are opaque.
    if (shape.fillStyle() == Style::Opaque) fill(shape.fillColor());
    painter.setPen(QPen(toQColor(shape.borderColor(), palette), 1));
    // A brush left by the fill or by the caller would otherwise paint the inside again with the
    // border.
    painter.setBrush(Qt::NoBrush);
    if (round)
        painter.drawEllipse(stroke);
    else
        painter.drawRect(stroke);
}

void paintWindowless(QPainter& painter, const Control& control, const QPalette& palette, ShapePictures& pictures) {
    switch (control.kind()) {
    case Kind::Shape:
        pictures.paint(painter, static_cast<const Shape&>(control), palette);
        break;
    case Kind::Line:
        paintLine(painter, static_cast<const Line&>(control), palette);
        break;
    case Kind::Label:
        paintLabel(painter, static_cast<const Label&>(control), palette);
        break;
    default:
        break;
    }
}

void paintFocusFrame(QPainter& painter, const QRectF& outline, const QColor& colour) {
    // The pen is centred on its path, so insetting by half its width, 1, keeps the frame within
    // the outline: from 0 to 100 it inks 0 to 2 and 98 to 100.
    const double half = kFocusFrameWidth / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline.adjusted(half, half, -half, -half));
    painter.restore();
}

bool showsFocusMark(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawDisabledText(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QPalette& palette) {
    // The light copy, one pixel right and down, must come first or it would cover the dark one.
    painter.setPen(palette.color(QPalette::Light));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawText(rect, flags, text);
}

}  // namespace toolkit::qt
