#include "app/frmSplash.h"

#include "toolkit/program.h"
#include "ui/frmDotrune.h"

namespace {
constexpr toolkit::Twips kClientWidth = 6930;
constexpr toolkit::Twips kClientHeight = 5160;
constexpr int kSplashMilliseconds = 2500;
}  // namespace

frmSplash::frmSplash(toolkit::Program& program) : Form(program) {
    setBorderStyle(toolkit::BorderStyle::None);
    setShowInTaskbar(false);
    setClientSize(kClientWidth, kClientHeight);
    setPicture(":/dotrune/splash.jpg");
    Timer1.setInterval(kSplashMilliseconds);
    add(Timer1);

    loaded.connect([this] { Form_Load(); });
    Timer1.fired.connect([this] { Timer1_Timer(); });
}

void frmSplash::Form_Load() {
    dotrune_ = &program().load<frmDotrune>();
}

void frmSplash::Timer1_Timer() {
    // Unloading destroys this window only once the handler has returned, so the main window's
    // address is still ours to read; the splash is gone before the main window shows.
    frmDotrune& dotrune = *dotrune_;
    unload();
    dotrune.show();
}
