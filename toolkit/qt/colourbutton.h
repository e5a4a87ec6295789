#pragma once

#include <QColor>
#include <QPushButton>

namespace toolkit::qt {

// A push button whose face is painted in a given colour whatever the platform's style: a
// classic raised bevel, sunken while pressed. Space and Enter both press it while it has the focus.
class ColourButton : public QPushButton {
public:
    explicit ColourButton(QWidget* parent);

    void setFace(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor face_;
};

}  // namespace toolkit::qt
