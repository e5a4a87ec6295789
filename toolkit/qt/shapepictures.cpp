#include "toolkit/qt/shapepictures.h"

#include <cmath>

#include "toolkit/qt/convert.h"
#include "toolkit/qt/painting.h"

namespace toolkit::qt {

namespace {

// Offsets and sizes on the device are keyed in 256ths of a pixel, finer than anti-aliasing
// tells apart: shapes that share a key share their pixels.
constexpr double kKeySteps = 256;
// Anti-aliasing stays inside the outline; a clear pixel around it costs nothing to blend and
// keeps any rounding of the outline inside the picture.
constexpr int kMargin = 1;
// The colour of a part that is not drawn: no colour of a drawn part is fully transparent.
constexpr QRgb kNotDrawn = 0;

int keyed(double deviceLength) { return static_cast<int>(std::lround(deviceLength * kKeySteps)); }

QRgb colourOf(Style style, Colour colour, const QPalette& palette) {
    return style == Style::Opaque ? toQColor(colour, palette).rgba() : kNotDrawn;
}

}  // namespace

size_t qHash(const ShapePictures::Key& key, size_t seed) {
    return qHashMulti(seed, static_cast<int>(key.kind), key.width, key.height, key.offsetX, key.offsetY, key.back,
                      key.fill, key.border);
}

void ShapePictures::paint(QPainter& painter, const Shape& shape, const QPalette& palette) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio != ratio_) {
        pictures_.clear();
        ratio_ = ratio;
    }
    const QTransform world = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    const QRectF outline = toDevice.mapRect(shapeOutline(shape));
    const QPoint origin(static_cast<int>(std::floor(outline.left())) - kMargin,
                        static_cast<int>(std::floor(outline.top())) - kMargin);
    const Key key{shape.shape(),
                  keyed(outline.width()),
                  keyed(outline.height()),
                  keyed(outline.left() - origin.x()),
                  keyed(outline.top() - origin.y()),
                  colourOf(shape.backStyle(), shape.backColor(), palette),
                  colourOf(shape.fillStyle(), shape.fillColor(), palette),
                  toQColor(shape.borderColor(), palette).rgba()};
    auto found = pictures_.constFind(key);
    if (found == pictures_.constEnd()) {
        const QPoint end(static_cast<int>(std::ceil(outline.right())) + kMargin,
                         static_cast<int>(std::ceil(outline.bottom())) + kMargin);
        QImage picture(end.x() - origin.x(), end.y() - origin.y(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter drawing(&picture);
        drawing.setRenderHints(painter.renderHints());
        drawing.setWorldTransform(toDevice * QTransform::fromTranslate(-origin.x(), -origin.y()));
        paintShape(drawing, shape, palette);
        drawing.end();
        found = pictures_.insert(key, picture);
    }
    // Blitted pixel for pixel: the painter maps straight onto the device for the blit.
    painter.setWorldTransform(toDevice.inverted() * world);
    painter.drawImage(origin, *found);
    painter.setWorldTransform(world);
}

}  // namespace toolkit::qt
