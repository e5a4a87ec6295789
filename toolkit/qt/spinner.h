#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

namespace toolkit::qt {

// The up-down spinner: two small arrow buttons stacked vertically, no text field. An arrow
// steps once when pressed and then repeats while it is held, like any spinner: after an initial
// delay, then at a steady pace, and only while the pointer stays on it.
class SpinnerWidget : public QWidget {
public:
    enum class Arrow { None, Up, Down };

    static constexpr int kRepeatDelay = 400;
    static constexpr int kRepeatInterval = 60;

    explicit SpinnerWidget(QWidget* parent);

    // Called for every step of an arrow, by a press, a repeat or a key.
    std::function<void(Arrow)> stepped;

    Arrow heldArrow() const { return held_; }
    // Let go of the held arrow: no further repeat.
    void release();

    QRect arrowRect(Arrow arrow) const;
    QTimer& repeatTimer() { return repeat_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Arrow arrowAt(const QPoint& pos) const;
    void repeat();
    void step(Arrow arrow);

    Arrow held_ = Arrow::None;
    bool onHeld_ = false;
    QTimer repeat_;
};

}  // namespace toolkit::qt
