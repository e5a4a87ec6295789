#include "toolkit/qt/painting.h"

#include <algorithm>

#include "toolkit/label.h"
#include "toolkit/qt/convert.h"
#include "toolkit/shapes.h"

namespace toolkit::qt {

namespace {

// The focus mark: a frame along the label's edges, thick enough to see at a glance, in the
// colour of the label's text, which its back colour sets off.
constexpr double kFocusMarkWidth = 2;

void paintLine(QPainter& painter, const Line& line, const QPalette& palette) {
    auto centre = [](Twips x, Twips y) {
        constexpr double perPixel = kTwipsPerPixel;
        return QPointF(x / perPixel + 0.5, y / perPixel + 0.5);
    };
    painter.setPen(QPen(toQColor(line.borderColor(), palette), 1, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(centre(line.x1(), line.y1()), centre(line.x2(), line.y2()));
}

void paintFocusMark(QPainter& painter, const Label& label, const QPalette& palette) {
    const double half = kFocusMarkWidth / 2;
    const QRectF frame = toPixels(label.geometry()).adjusted(half, half, -half, -half);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(toQColor(label.foreColor(), palette), kFocusMarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.restore();
}

void paintLabel(QPainter& painter, const Label& label, const QPalette& palette) {
    const QRectF r = toPixels(label.geometry());
    painter.fillRect(r, toQColor(label.backColor(), palette));
    if (label.hasFocusMark()) paintFocusMark(painter, label, palette);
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
    if (shape.fillStyle() == Style::Opaque) fill(shape.fillColor());
    painter.setPen(QPen(toQColor(shape.borderColor(), palette), 1));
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

void drawDisabledText(QPainter& painter, const QRectF& rect, int flags, const QString& text, const QPalette& palette) {
    painter.setPen(palette.color(QPalette::Light));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawText(rect, flags, text);
}

}  // namespace toolkit::qt
