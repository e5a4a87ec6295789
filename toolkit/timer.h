#pragma once

#include "toolkit/control.h"

namespace toolkit {

// A timer of a form. It counts its interval from the moment its form is created and raises
// fired through the event loop each time the interval passes, until its form is unloaded.
class Timer {
public:
    int interval() const { return interval_; }
    void setInterval(int milliseconds) { interval_ = milliseconds; }

    Event<> fired;

private:
    int interval_ = 0;
};

}  // namespace toolkit
