/*
 * Keeps option groups to a single selected button, up-down values within their range, and a line's
 * rectangle in keeping with its end points. Changes go through set(), which tells the observer
 * first; clicked and changed are raised last, so their handlers find the new state in place. The
 * step methods all go through setValue().
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "toolkit/buttons.h"
#include "toolkit/form.h"
#include "toolkit/frame.h"
#include "toolkit/shapes.h"
#include "toolkit/updown.h"

namespace toolkit {

void Line::setPoints(Twips x1, Twips y1, Twips x2, Twips y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    // The extra 1 takes in both end points: x from 30 to 10 gives left 10 and width 21.
    setGeometry({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1});
}

void OptionButton::setSelected(bool on) {
    if (on == selected_) return;
    // The others are cleared before this one is set; their nested calls pass false, so they raise
    // no clicked.
    if (on) {
        const auto& group = container() ? container()->children() : form()->children();
        for (Control* other : group)
            if (other != this && other->kind() == Kind::OptionButton) static_cast<OptionButton*>(other)->setSelected(false);
    }
    set(selected_, on, Property::Value);
    if (on) clicked.raise();
}

OptionButton* OptionButton::neighbour(int step) const {
    const auto& group = container() ? container()->children() : form()->children();
    std::vector<OptionButton*> options;
    for (Control* control : group)
        if (control->kind() == Kind::OptionButton) options.push_back(static_cast<OptionButton*>(control));
    const auto self = std::find(options.begin(), options.end(), this);
    // Disabled buttons are skipped, and the search stops at either end of the group without
    // wrapping.
    for (auto at = self - options.begin() + step; at >= 0 && at < std::ssize(options); at += step)
        if (options[static_cast<std::size_t>(at)]->isEnabled()) return options[static_cast<std::size_t>(at)];
    return nullptr;
}

void UpDown::setValue(std::int32_t v) {
    v = std::clamp(v, minimum_, maximum_);
    // Compared after clamping, so stepping up at the maximum raises nothing.
    if (v == value_) return;
    set(value_, v, Property::Value);
    changed.raise();
}

// A value left outside the new range moves to its nearer end without raising changed.
void UpDown::setRange(std::int32_t minimum, std::int32_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    set(value_, std::clamp(value_, minimum_, maximum_), Property::Range);
}

void UpDown::stepUp() {
    if (isEnabled()) setValue(value_ > maximum_ - increment_ ? maximum_ : value_ + increment_);
}

void UpDown::stepDown() {
    if (isEnabled()) setValue(value_ < minimum_ + increment_ ? minimum_ : value_ - increment_);
}

void UpDown::stepBy(std::int32_t steps) {
    // Widened to 64 bits so that a large step count cannot overflow before the clamp.
    const std::int64_t wanted = std::int64_t{value_} + std::int64_t{steps} * increment_;
    if (isEnabled()) setValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(wanted, minimum_, maximum_)));
}

void UpDown::stepToMinimum() {
    if (isEnabled()) setValue(minimum_);
}

void UpDown::stepToMaximum() {
    if (isEnabled()) setValue(maximum_);
}

}  // namespace toolkit
