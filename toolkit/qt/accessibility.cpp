/*
 * Supplies Qt's accessibility layer with interfaces for the toolkit's widgets and turns changes in
 * the control models into names, descriptions and events. The factory picks an interface by class
 * name and C++ type, and a press or toggle on a form's button goes through queueAction to the
 * event loop. Model changes enter through accessibilityChanged, which notes a shape's colour, then
 * updates widget names, and sends events last, if accessibility is active. Widgets and drawn
 * controls share accessibleName, which uses ShownColours to name a marked shape by its earlier
 * colour.
 */
#include "toolkit/qt/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <optional>

#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/qt/accessibleform.h"
#include "toolkit/qt/accessiblespinner.h"
#include "toolkit/qt/accessibletext.h"
#include "toolkit/qt/colourbutton.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/formwindow.h"
#include "toolkit/qt/helpviewer.h"
#include "toolkit/qt/spinner.h"
#include "toolkit/shapes.h"
#include "toolkit/updown.h"

namespace toolkit::qt {

namespace {

// The casts rely on kind() matching the control's real class, so a new kind with a caption needs
// its own case. Other kinds give an empty string, which accessibleName takes as no caption.
std::string captionOf(const Control& control) {
    switch (control.kind()) {
    case Kind::Label:
        return static_cast<const Label&>(control).caption();
    case Kind::CommandButton:
        return static_cast<const CommandButton&>(control).caption();
    case Kind::CheckBox:
        return static_cast<const CheckBox&>(control).caption();
    case Kind::OptionButton:
        return static_cast<const OptionButton&>(control).caption();
    case Kind::Frame:
        return static_cast<const Frame&>(control).caption();
    default:
        return {};
    }
}

// A shape shows its fill colour where the fill is solid, else its back colour where it is opaque.
std::optional<Colour> shownColour(const Shape& shape) {
    if (shape.fillStyle() == Style::Opaque) return shape.fillColor();
    if (shape.backStyle() == Style::Opaque) return shape.backColor();
    // With neither style opaque, no colour counts as shown, and colourWords turns this into empty
    // words.
    return std::nullopt;
}

QString colourWords(const Shape& shape, const ShownColours* colours) {
    const std::optional<Colour> colour = shownColour(shape);
    const Form* form = shape.form();
    if (!colour || !form) return {};
    if (*colour != form->colourMark()) return toQString(form->colourName(*colour));
    // Without noted colours, or with nothing noted beneath, the mark's own colour name is used, so
    // the words for the mark are told in either case.
    const std::optional<Colour> beneath = colours ? colours->beneathMark(shape) : std::nullopt;
    return toQString(form->colourName(beneath.value_or(*colour)) + ", " + form->markWords());
}

// A press on a button of a form is its click, queued; a disabled button refuses it at once.
void queueClick(QAbstractButton& button) {
    if (!button.isEnabled()) return;
    // Enabled is tested again when the click runs, since the button can be disabled while the
    // action waits. The button is its own receiver, so the captured reference is not used after it
    // is gone.
    queueAction(button, [&button] {
        if (button.isEnabled()) button.click();
    });
}

// Option buttons are grouped by the model, not by Qt, and Qt would take a radio button outside
// a group of its own for a check box.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QAbstractButton& button) : QAccessibleWidget(&button, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        // QAccessibleWidget reports no check state, so it is read from the button at each query.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button().isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    // A press is a click, which the button passes to its model.
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        queueClick(button());
    }

private:
    // The constructor takes a QAbstractButton, so the cast holds for as long as the widget lives.
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// A command button or check box of a form: its press, and a check box's toggle, is a click,
// queued as every action on a form is. The buttons of message boxes keep Qt's own interface.
class FormButtonAccessible : public QAccessibleWidget {
public:
    FormButtonAccessible(QAbstractButton& button, QAccessible::Role role) : QAccessibleWidget(&button, role) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::CheckBox) {
            state.checkable = true;
            state.checked = button().isChecked();
        }
        return state;
    }
    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (role() == QAccessible::CheckBox) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // A toggle asked of a plain command button goes on to the base class, in line with
        // actionNames, which does not offer it there.
        if (action == pressAction() || (action == toggleAction() && role() == QAccessible::CheckBox))
            return queueClick(button());
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton& button() const { return *static_cast<QAbstractButton*>(widget()); }
};

// False for null and for a widget whose top-level window is no FormWindow, such as the edit field
// of a dialog, which keeps Qt's own interface.
bool onForm(const QWidget* widget) { return widget && dynamic_cast<const FormWindow*>(widget->window()); }

// The window and the spinner are plain widgets to Qt's meta-object system: they are told apart
// from other widgets by their C++ type.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first and then with those of its base classes.
    // Returning null passes the object on to the next name and, in the end, to Qt's own
    // interfaces.
    if (className == QLatin1String("QMessageBox"))
        return new QAccessibleWidget(qobject_cast<QWidget*>(object), QAccessible::AlertMessage);
    if (className == QLatin1String("QRadioButton"))
        return new OptionAccessible(*qobject_cast<QAbstractButton*>(object));
    if (auto* button = dynamic_cast<ColourButton*>(object))
        return new FormButtonAccessible(*button, QAccessible::Button);
    auto* widget = qobject_cast<QWidget*>(object);
    if (className == QLatin1String("QCheckBox") && onForm(widget))
        return new FormButtonAccessible(*qobject_cast<QAbstractButton*>(object), QAccessible::CheckBox);
    if (className == QLatin1String("QLineEdit") && onForm(widget))
        return new TextBoxAccessible(*qobject_cast<QLineEdit*>(object));
    if (auto* help = dynamic_cast<HelpViewer*>(object)) return new HelpAccessible(*help);
    if (className != QLatin1String("QWidget")) return nullptr;
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new FormAccessible(*window);
    if (auto* spinner = dynamic_cast<SpinnerWidget*>(object)) return new SpinnerAccessible(*spinner);
    return nullptr;
}

// A widget takes its name from its label, so the label's new caption has to reach the widgets it
// names. Drawn controls have no widget and are renamed by FormAccessible::announce instead. The
// window must have its form.
void describeLabelledBy(FormWindow& window, const Control& label) {
    for (const Control* control : window.form()->controls())
        if (control->labelledBy() == &label)
            if (QWidget* widget = window.widget(*control)) describe(*widget, *control);
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(makeInterface); }

void queueAction(QObject& receiver, std::function<void()> action) {
    if (QApplication::activeModalWidget()) return;
    // A zero timer fires after control returns to the event loop. With the receiver as context, Qt
    // drops the call if the receiver is destroyed first.
    QTimer::singleShot(0, &receiver, [action = std::move(action)] {
        if (!QApplication::activeModalWidget()) action();
    });
}

void accessibilityAnnounced(FormWindow& window, const QString& text) {
    // The query makes the interface if there is none yet. If the answer is no FormAccessible, the
    // text is dropped.
    if (auto* form = dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&window))) form->tell(text);
}

void ShownColours::noteAll(const Form& form) {
    // This is the starting point: a later mark can be traced back to a colour only if that colour
    // was noted before.
    for (const Control* control : form.controls())
        if (control->kind() == Kind::Shape) note(static_cast<const Shape&>(*control));
}

// Red and then the mark: last is red, so red goes into beneath_. Noted again while still marked,
// last equals the mark and red stays. Changed to green, the shape is no longer marked and its
// entry is erased.
void ShownColours::note(const Shape& shape) {
    const std::optional<Colour> now = shownColour(shape);
    std::optional<Colour> mark;
    if (shape.form()) mark = shape.form()->colourMark();
    // A reference into the map, so the final assignment updates it. A shape seen for the first
    // time starts as nullopt.
    std::optional<Colour>& last = shown_[&shape];
    if (!mark || now != mark)
        beneath_.erase(&shape);
    else if (last != mark)
        beneath_[&shape] = last;
    // Comes last, because the comparison above needs the previous colour.
    last = now;
}

std::optional<Colour> ShownColours::beneathMark(const Shape& shape) const {
    const auto it = beneath_.find(&shape);
    // An entry can itself hold nullopt, for a shape that showed no colour before its mark. Callers
    // cannot tell this from a missing entry.
    return it == beneath_.end() ? std::nullopt : it->second;
}

QString accessibleName(const Control& control, const ShownColours* colours) {
    // A name function set on the control wins over caption, grid place and colour.
    if (control.accessibleName()) return toQString(control.accessibleName()());
    const QString caption = toQString(control.labelledBy() ? control.labelledBy()->caption() : captionOf(control));
    if (control.kind() != Kind::Shape) return caption;
    const QString colour = colourWords(static_cast<const Shape&>(control), colours);
    QString place = caption;
    QString separator = QStringLiteral(" ");
    if (const std::optional<GridPlace>& grid = control.gridPlace()) {
        // Places count from 0 but are told from 1: row 7, column 0 reads "row 8, column 1". The
        // place replaces any caption.
        place = QCoreApplication::translate("Speech", "row %1, column %2").arg(grid->row + 1).arg(grid->column + 1);
        separator = QStringLiteral(": ");
    }
    // The separator appears only between two parts that are both there. With neither, the name is
    // empty, which isDecoration looks for.
    if (place.isEmpty()) return colour;
    return colour.isEmpty() ? place : place + separator + colour;
}

bool isDecoration(const Control& control) {
    return control.kind() == Kind::Shape && !control.labelledBy() && control.toolTip().empty() &&
           accessibleName(control).isEmpty();
}

void describe(QWidget& widget, const Control& control) {
    // Equal values are not set again, so the platform is not told of changes that are none.
    const QString name = accessibleName(control);
    if (widget.accessibleName() != name) widget.setAccessibleName(name);
    const QString description = toQString(control.toolTip());
    if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

void accessibilityChanged(FormWindow& window, const Control& control, Property property) {
    // Done before the name is used and even while accessibility is inactive, so that the colour
    // beneath a mark is known if a screen reader starts later.
    if (control.kind() == Kind::Shape && property == Property::Colours)
        window.shownColours().note(static_cast<const Shape&>(control));
    QWidget* widget = window.widget(control);
    if (property == Property::Text) {
        if (widget) describe(*widget, control);
        if (control.kind() == Kind::Label) describeLabelledBy(window, control);
    }
    if (!QAccessible::isActive()) return;
    if (widget) {
        // A control with a widget ends here, and a spinner's value is the one change sent for it
        // by hand. Controls without a widget go on to FormAccessible.
        if (control.kind() == Kind::UpDown && property == Property::Value) {
            QAccessibleValueChangeEvent event(widget, static_cast<const UpDown&>(control).value());
            QAccessible::updateAccessibility(&event);
        }
        return;
    }
    if (auto* form = dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&window)))
        form->announce(control, property);
}

// The box sends its Alert itself when it opens.
void makeAlert(QMessageBox& box) { box.setAccessibleDescription(box.text()); }

}  // namespace toolkit::qt
