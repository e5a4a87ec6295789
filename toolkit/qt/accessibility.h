#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <unordered_map>

#include "toolkit/control.h"

class QMessageBox;
class QObject;
class QWidget;

namespace toolkit {
class Form;
class Shape;
}  // namespace toolkit

namespace toolkit::qt {

class FormWindow;

// What people who cannot see the windows learn of them through the platform's accessibility:
// every control's name and description, the cells of a grid by row, column and colour, the
// spinners' values and arrows, and message boxes as alerts. None of it changes what the program
// does; it only makes what the windows show readable.

// Let form windows, spinners, option buttons and message boxes answer for themselves. Called before the first
// window is made, so that no window is described before the program's own descriptions apply.
void installAccessibility();

// What each shape of a window showed before its form's marking colour covered it, kept from every
// change of the shapes' colours, so that a marked shape is still told by what it showed.
class ShownColours {
public:
    // Note what every shape of the form shows now.
    void noteAll(const Form& form);
    // Note what the shape shows after a change of its colours.
    void note(const Shape& shape);
    // What the shape showed before the mark that it shows now, if it shows one.
    std::optional<Colour> beneathMark(const Shape& shape) const;

private:
    std::unordered_map<const Shape*, std::optional<Colour>> shown_;
    std::unordered_map<const Shape*, std::optional<Colour>> beneath_;
};

// A control's name: its caption, or the caption of the label that names it. A shape is named
// after what it shows, in the words its form gives that colour, behind its grid place or its
// label's caption: "row 8, column 1: green", "Turn: red". A shape that shows its form's marking
// colour is named after what it showed before, as the colours given tell: "row 5, column 2: red,
// in the winning line".
QString accessibleName(const Control& control, const ShownColours* colours = nullptr);

// A windowless control that tells nothing: a shape with no grid place, no label, no tool tip and
// no words for the colour it shows. It is left out, as a picture without a text would be.
bool isDecoration(const Control& control);

// Name and describe a windowed control's widget as its model says.
void describe(QWidget& widget, const Control& control);

// A change in the model of one of the window's controls. Widgets keep their names in step at any
// time; the platform hears of changes only while accessibility is active.
void accessibilityChanged(FormWindow& window, const Control& control, Property property);

// An action through the accessibility interfaces: refused while a modal box is open, as a click
// would be; otherwise queued, so that the caller has its answer at once, and run from the event
// loop unless a modal box has opened or the receiver has gone meanwhile.
void queueAction(QObject& receiver, std::function<void()> action);

// Tell the platform, as something to be spoken at once, what just happened in the window.
void accessibilityAnnounced(FormWindow& window, const QString& text);

// Make the box an alert, announced when it opens, whose description is its text. Called once its
// text is set.
void makeAlert(QMessageBox& box);

}  // namespace toolkit::qt
