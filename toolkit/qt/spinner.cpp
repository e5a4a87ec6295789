/*
 * Draws two arrow buttons, one above the other, and turns presses, holding and the Up and Down
 * keys into calls of the stepped callback. A left press records the arrow in held_ and starts
 * repeat_, whose timeouts step again while onHeld_ says that the pointer is still on it. Painting
 * reads the same two fields to show an arrow sunken, so changes to them are followed by update().
 * Keys step directly and leave that state alone.
 */
#include "toolkit/qt/spinner.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "toolkit/qt/painting.h"

namespace toolkit::qt {

SpinnerWidget::SpinnerWidget(QWidget* parent) : QWidget(parent), repeat_(this) {
    setFocusPolicy(Qt::StrongFocus);
    repeat_.callOnTimeout([this] { repeat(); });
}

// The lower arrow takes the odd pixel: a height of 17 gives 8 above and 9 below, with no gap. None
// gives an empty rectangle.
QRect SpinnerWidget::arrowRect(Arrow arrow) const {
    const int upHeight = height() / 2;
    if (arrow == Arrow::Up) return {0, 0, width(), upHeight};
    if (arrow == Arrow::Down) return {0, upHeight, width(), height() - upHeight};
    return {};
}

SpinnerWidget::Arrow SpinnerWidget::arrowAt(const QPoint& pos) const {
    if (arrowRect(Arrow::Up).contains(pos)) return Arrow::Up;
    if (arrowRect(Arrow::Down).contains(pos)) return Arrow::Down;
    return Arrow::None;
}

// May be called with nothing held: the timer is stopped regardless, and a repaint is asked for
// only if an arrow was down.
void SpinnerWidget::release() {
    repeat_.stop();
    if (held_ == Arrow::None) return;
    held_ = Arrow::None;
    update();
}

void SpinnerWidget::step(Arrow arrow) {
    if (stepped) stepped(arrow);
}

// The timer starts before the step: a step whose handler opens a modal box releases the arrow,
// and nothing may start repeating behind that box.
void SpinnerWidget::mousePressEvent(QMouseEvent* event) {
    const Arrow arrow = arrowAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || arrow == Arrow::None) return QWidget::mousePressEvent(event);
    held_ = arrow;
    onHeld_ = true;
    repeat_.start(kRepeatDelay);
    update();
    step(arrow);
}

// Sliding off the held arrow only pauses the stepping: held_ stays, so sliding back resumes it
// without a new press.
void SpinnerWidget::mouseMoveEvent(QMouseEvent* event) {
    if (held_ == Arrow::None) return;
    const bool on = arrowAt(event->position().toPoint()) == held_;
    if (on == onHeld_) return;
    onHeld_ = on;
    update();
}

void SpinnerWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) release();
}

void SpinnerWidget::repeat() {
    if (held_ == Arrow::None) return repeat_.stop();
    // The first timeout comes after kRepeatDelay; from then on the shorter or longer wait is
    // kRepeatInterval.
    repeat_.setInterval(kRepeatInterval);
    if (onHeld_) step(held_);
}

void SpinnerWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        step(Arrow::Up);
        break;
    case Qt::Key_Down:
        step(Arrow::Down);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// A hidden widget may not get the mouse release, so the hold ends here.
void SpinnerWidget::hideEvent(QHideEvent* event) {
    release();
    QWidget::hideEvent(event);
}

void SpinnerWidget::focusOutEvent(QFocusEvent* event) {
    release();
    QWidget::focusOutEvent(event);
}

void SpinnerWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) release();
    QWidget::changeEvent(event);
}

void SpinnerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    for (const Arrow arrow : {Arrow::Up, Arrow::Down}) {
        const QRect r = arrowRect(arrow);
        const bool sunken = held_ == arrow && onHeld_;
        qDrawWinButton(&painter, r, pal, sunken, &pal.brush(QPalette::Button));

        // The triangle's base is held between 3 and 9 pixels and its height is half of that. An
        // arrow of 12 by 7 gives min(6, 6) = 6, so half is 3 and the triangle is 3 high.
        const double base = std::clamp(std::min(r.width() - 6.0, (r.height() - 4.0) * 2.0), 3.0, 9.0);
        const double half = base / 2;
        // The sign turns the triangle over: y grows downwards, so a negative rise puts the tip
        // above the base.
        const double rise = arrow == Arrow::Up ? -half / 2 : half / 2;
        const QPointF centre = QRectF(r).center() + (sunken ? QPointF(1, 1) : QPointF());
        QPainterPath triangle;
        triangle.moveTo(centre.x() - half, centre.y() - rise);
        triangle.lineTo(centre.x() + half, centre.y() - rise);
        triangle.lineTo(centre.x(), centre.y() + rise);
        triangle.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(triangle, isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Dark));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // The arrows fill the spinner, so the frame takes the place of their outer bevels.
    if (showsFocusMark(*this)) paintFocusFrame(painter, QRectF(rect()), pal.color(QPalette::ButtonText));
}

}  // namespace toolkit::qt
