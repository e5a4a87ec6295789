#pragma once

#include <QGroupBox>

namespace toolkit::qt {

// A frame drawn the classic way, whatever the platform's style: an etched line round it, broken
// at the top-left by its caption, and inside nothing but its back colour.
class FrameWidget : public QGroupBox {
public:
    explicit FrameWidget(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace toolkit::qt
