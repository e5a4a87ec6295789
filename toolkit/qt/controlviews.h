#pragma once

#include <QWidget>
#include <memory>

#include "toolkit/control.h"

namespace toolkit::qt {

class FormWindow;

// The widget of a windowed control, kept in step with the model. User input on the widget goes
// to the model through the program; the widget then shows what the model holds.
class ControlView {
public:
    virtual ~ControlView() = default;

    virtual QWidget* widget() const = 0;
    virtual const Control& control() const = 0;
    // Bring the widget in step with one property of the model.
    virtual void sync(Property property) = 0;
    void syncAll();
};

// The view of a windowed control; its widget is a child of parent.
std::unique_ptr<ControlView> makeView(Control& control, QWidget* parent, FormWindow& window);

}  // namespace toolkit::qt
