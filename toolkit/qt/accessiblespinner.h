#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <array>
#include <cstdint>

#include "toolkit/qt/spinner.h"

namespace toolkit {
class UpDown;
}

namespace toolkit::qt {

// A spinner as the platform's accessibility sees it: a spin box whose value and range are its
// model's, with its two arrows as buttons. Every step, by an arrow's press or by the spin box's
// increase and decrease, goes the way a press of the arrow goes.
class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinnerAccessible(SpinnerWidget& spinner);
    ~SpinnerAccessible() override;

    SpinnerWidget& spinner() const;
    // The spinner's model while its form lives, or nullptr.
    UpDown* model() const;
    // One step, as a press of the arrow makes it; nothing while a modal box is open.
    void step(SpinnerWidget::Arrow arrow);
    // The step of an action: queued, so that the caller has its answer at once.
    void queueStep(SpinnerWidget::Arrow arrow);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

    QVariant currentValue() const override;
    // A value is reached one step at a time, as the arrows would reach it, so that the value's
    // Change handler sees every step; queued as the actions are.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    // Step until the value is reached, or a step changes nothing, as at a limit or a correction.
    void stepTowards(std::int32_t target);

    mutable UpDown* model_ = nullptr;
    std::array<QAccessibleInterface*, 2> arrows_{};
    std::array<QAccessible::Id, 2> arrowIds_{};
};

}  // namespace toolkit::qt
