#pragma once

#include "toolkit/form.h"
#include "toolkit/timer.h"

class frmDotrune;

// The start-up window: title artwork for the first seconds, while the main window is set up
// hidden behind it.
class frmSplash : public toolkit::Form {
public:
    explicit frmSplash(toolkit::Program& program);

    toolkit::Timer Timer1;

    void Form_Load();
    void Timer1_Timer();

private:
    frmDotrune* dotrune_ = nullptr;
};
