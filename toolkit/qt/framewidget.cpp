/*
 * Paints the group box in one pass, the etched line first and the caption over it, so that filling
 * the caption's background cuts the gap in the line.
 */
#include "toolkit/qt/framewidget.h"

#include <qdrawutil.h>

#include <QPainter>

#include "toolkit/qt/painting.h"

namespace toolkit::qt {

namespace {
constexpr int kCaptionIndent = 6;
constexpr int kCaptionPadding = 2;
}  // namespace

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the text's height down, so the line meets the middle of the caption: a height of 16
    // puts it at 8.
    const int lineTop = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, lineTop, width(), height() - lineTop), palette(), true);
    if (title().isEmpty()) return;

    const QRect caption(kCaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, flags, title());
    } else {
        drawDisabledText(painter, caption, flags, title(), palette());
    }
}

}  // namespace toolkit::qt
