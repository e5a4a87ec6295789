#include "toolkit/qt/colourbutton.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QPainter>

#include "toolkit/qt/painting.h"

namespace toolkit::qt {

namespace {
// The focus frame stands clear of the bevel, one pixel of the face between them.
constexpr int kFocusInset = 3;
}  // namespace

ColourButton::ColourButton(QWidget* parent) : QPushButton(parent), face_(palette().color(QPalette::Button)) {
    setAutoDefault(false);
}

void ColourButton::setFace(const QColor& colour) {
    if (colour == face_) return;
    face_ = colour;
    update();
}

// Space is the button's own; Enter presses it too, as on a dialog's buttons, not only on a default
// button's.
void ColourButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) return click();
    QPushButton::keyPressEvent(event);
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A palette built from the face colour gives the bevel's light and shadow in its tones.
    QPalette bevel(face_);
    const QBrush face(face_);
    const bool sunken = isDown() || isChecked();
    qDrawWinButton(&painter, rect(), bevel, sunken, &face);

    const QRect textRect = sunken ? rect().translated(1, 1) : rect();
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(textRect, flags, text());
    } else {
        drawDisabledText(painter, textRect, flags, text(), bevel);
    }

    if (showsFocusMark(*this))
        paintFocusFrame(painter, QRectF(rect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset)),
                        palette().color(QPalette::Active, QPalette::ButtonText));
}

}  // namespace toolkit::qt
