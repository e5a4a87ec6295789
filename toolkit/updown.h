#pragma once

#include <cstdint>

#include "toolkit/control.h"

namespace toolkit {

// The up-down spinner: two arrows stacked vertically. Its Change is raised whenever its value
// changes, by an arrow or by the program, and runs at once: a Change handler that sets its own
// spinner's value runs again, nested inside itself.
class UpDown : public Control {
public:
    UpDown() : Control(Kind::UpDown) {}

    std::int32_t value() const { return value_; }
    // A value outside the range is brought to its nearest end.
    void setValue(std::int32_t v);

    std::int32_t minimum() const { return minimum_; }
    std::int32_t maximum() const { return maximum_; }
    void setRange(std::int32_t minimum, std::int32_t maximum);

    std::int32_t increment() const { return increment_; }
    void setIncrement(std::int32_t step) { set(increment_, step, Property::Range); }

    Event<> changed;

    // The user pressed an arrow. The value stops at the ends of the range: it does not wrap.
    void stepUp();
    void stepDown();
    // The user asked for several steps at once, or for an end of the range, as a spin box's page
    // and end keys do: the value moves there in one change, and stops at the ends.
    void stepBy(std::int32_t steps);
    void stepToMinimum();
    void stepToMaximum();

private:
    std::int32_t value_ = 0;
    std::int32_t minimum_ = 0;
    std::int32_t maximum_ = 10;
    std::int32_t increment_ = 1;
};

}  // namespace toolkit
