#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include "toolkit/shapes.h"

namespace toolkit::qt {

// Pictures of shapes, each drawn once as the painter would draw it and then blitted: a board
// repaints the same few squares and circles over and over, and an anti-aliased outline costs
// some thirty times a blit. A picture is keyed by what decides its pixels: the kind, the size
// and the sub-pixel offset on the device, and the colours. All are dropped when the device pixel
// ratio changes, so that a window moved to a screen of another scale is drawn at its own.
class ShapePictures {
public:
    // Paints the shape where paintShape would, within a channel or two of its pixels.
    void paint(QPainter& painter, const Shape& shape, const QPalette& palette);

    struct Key {
        ShapeKind kind;
        int width;
        int height;
        int offsetX;
        int offsetY;
        QRgb back;
        QRgb fill;
        QRgb border;
        bool operator==(const Key&) const = default;
    };

private:
    QHash<Key, QImage> pictures_;
    qreal ratio_ = 0;
};

size_t qHash(const ShapePictures::Key& key, size_t seed = 0);

}  // namespace toolkit::qt
