/*
 * Describes a spinner to Qt's accessibility as a spin box with two button children, and turns
 * requests from assistive tools into steps. Values and limits are read from the UpDown model,
 * which is found through the spinner's window and its form. An arrow's press, an increase or
 * decrease action and a new value are each queued against the spinner and end in step(), which
 * calls the spinner's stepped callback and does not write the model itself. The arrow objects
 * refer back to their SpinnerAccessible, which registers them when made and deletes them when it
 * goes.
 */
#include "toolkit/qt/accessiblespinner.h"

#include <QApplication>

#include "toolkit/form.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/formwindow.h"
#include "toolkit/updown.h"

namespace toolkit::qt {

namespace {

using Arrow = SpinnerWidget::Arrow;

// This order fixes the child indexes: 0 is the up arrow, 1 the down arrow.
constexpr std::array<Arrow, 2> kArrows{Arrow::Up, Arrow::Down};

const QString& actionOf(Arrow arrow) {
    return arrow == Arrow::Up ? QAccessibleActionInterface::increaseAction()
                              : QAccessibleActionInterface::decreaseAction();
}

// One arrow of a spinner: a button that steps it.
class SpinnerArrow : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SpinnerArrow(SpinnerAccessible& spinner, Arrow arrow) : spinner_(spinner), arrow_(arrow) {}

    bool isValid() const override { return spinner_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return spinner_.window(); }
    QAccessibleInterface* parent() const override { return &spinner_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? localizedActionName(actionOf(arrow_)) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = spinner_.spinner().arrowRect(arrow_);
        // arrowRect() is in the spinner's own coordinates, and accessibility wants screen ones:
        // with the spinner at (100, 200), an arrow at (30, 0) is reported at (130, 200), its size
        // unchanged.
        return {spinner_.spinner().mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const SpinnerWidget& spinner = spinner_.spinner();
        state.disabled = !spinner.isEnabled();
        state.invisible = !spinner.isVisible();
        state.pressed = spinner.heldArrow() == arrow_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) spinner_.queueStep(arrow_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SpinnerAccessible& spinner_;
    const Arrow arrow_;
};

}  // namespace

SpinnerAccessible::SpinnerAccessible(SpinnerWidget& spinner) : QAccessibleWidget(&spinner, QAccessible::SpinBox) {
    for (std::size_t i = 0; i < kArrows.size(); ++i) {
        arrows_[i] = new SpinnerArrow(*this, kArrows[i]);
        // Registering hands the arrow to Qt's accessibility cache, so it is freed through its id,
        // not with delete.
        arrowIds_[i] = QAccessible::registerAccessibleInterface(arrows_[i]);
    }
}

SpinnerAccessible::~SpinnerAccessible() {
    for (const QAccessible::Id id : arrowIds_) QAccessible::deleteAccessibleInterface(id);
}

SpinnerWidget& SpinnerAccessible::spinner() const { return *static_cast<SpinnerWidget*>(widget()); }

// The model is looked up when first asked for, since the spinner may be described before its
// window has finished making its views.
UpDown* SpinnerAccessible::model() const {
    // The order matters: spinner() dereferences the widget, so validity comes first, and the form
    // is checked on every call before the cached pointer is returned, so that no model is handed
    // out once the window has no form.
    if (!isValid()) return nullptr;
    const auto* window = dynamic_cast<const FormWindow*>(spinner().window());
    if (!window || !window->form()) return nullptr;
    // The model is the UpDown control whose view in the window is this very spinner. A search that
    // finds none leaves the cache null and is made again next time.
    if (!model_)
        for (Control* control : window->form()->controls())
            if (control->kind() == Kind::UpDown && window->widget(*control) == &spinner())
                model_ = static_cast<UpDown*>(control);
    return model_;
}

void SpinnerAccessible::step(SpinnerWidget::Arrow arrow) {
    // Checked when the step runs, not when it is queued, as a modal box may open or the form may
    // go in between. The callback may also be unset.
    if (!model() || QApplication::activeModalWidget() || !spinner().stepped) return;
    spinner().stepped(arrow);
}

int SpinnerAccessible::childCount() const { return static_cast<int>(arrows_.size()); }

QAccessibleInterface* SpinnerAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? arrows_[static_cast<std::size_t>(index)] : nullptr;
}

int SpinnerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < arrows_.size(); ++i)
        if (arrows_[i] == child) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* SpinnerAccessible::childAt(int x, int y) const {
    for (QAccessibleInterface* arrow : arrows_)
        if (arrow->rect().contains(x, y)) return arrow;
    return nullptr;
}

QString SpinnerAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        const UpDown* updown = model();
        return updown ? QString::number(updown->value()) : QString();
    }
    return QAccessibleWidget::text(t);
}

void* SpinnerAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast must come before the pointer becomes void*: the value interface is a second base at
    // its own address within the object, so a bare this would point at the wrong part.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList SpinnerAccessible::actionNames() const {
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
}

void SpinnerAccessible::queueStep(SpinnerWidget::Arrow arrow) {
    if (!spinner().isEnabled()) return;
    queueAction(spinner(), [this, arrow] { step(arrow); });
}

void SpinnerAccessible::doAction(const QString& action) {
    if (action == increaseAction())
        queueStep(Arrow::Up);
    else if (action == decreaseAction())
        queueStep(Arrow::Down);
    else
        QAccessibleWidget::doAction(action);
}

QVariant SpinnerAccessible::currentValue() const {
    const UpDown* updown = model();
    return updown ? QVariant(updown->value()) : QVariant();
}

void SpinnerAccessible::setCurrentValue(const QVariant& value) {
    if (!model() || !spinner().isEnabled()) return;
    // The number is copied into the closure, since the variant is only borrowed for this call and
    // the steps run later.
    queueAction(spinner(), [this, target = value.toInt()] { stepTowards(target); });
}

void SpinnerAccessible::stepTowards(std::int32_t target) {
    const UpDown* updown = model();
    if (!updown) return;
    // The width of the range bounds the loop, so it ends even if handlers keep moving the value.
    // In a range of 0 to 10, going from 3 to 5 by ones, two Up steps are made and the third pass
    // returns.
    for (std::int32_t steps = updown->maximum() - updown->minimum(); steps > 0; --steps) {
        const std::int32_t before = updown->value();
        if (before == target) return;
        step(target > before ? Arrow::Up : Arrow::Down);
        // A step can run the program's handler, which may end the form, so the model is looked up
        // again before its value is read.
        updown = model();
        if (!updown || updown->value() == before) return;
    }
}

QVariant SpinnerAccessible::maximumValue() const {
    const UpDown* updown = model();
    return updown ? QVariant(updown->maximum()) : QVariant();
}

QVariant SpinnerAccessible::minimumValue() const {
    const UpDown* updown = model();
    return updown ? QVariant(updown->minimum()) : QVariant();
}

QVariant SpinnerAccessible::minimumStepSize() const {
    const UpDown* updown = model();
    return updown ? QVariant(updown->increment()) : QVariant();
}

}  // namespace toolkit::qt
