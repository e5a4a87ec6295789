#pragma once

#include "toolkit/control.h"

namespace toolkit {

class Program;

// A timer of a form. An enabled timer counts its interval from the moment its form is created,
// or from the moment it is enabled, and raises fired through the event loop each time the
// interval passes, until it is disabled or its form is unloaded.
class Timer {
public:
    int interval() const { return interval_; }
    void setInterval(int milliseconds) { interval_ = milliseconds; }

    bool isEnabled() const { return enabled_; }
    // Enabling a timer starts its count anew, also when it was already running.
    void setEnabled(bool on);

    Event<> fired;

private:
    friend class Program;

    int interval_ = 0;
    bool enabled_ = true;
    Program* program_ = nullptr;
};

}  // namespace toolkit
