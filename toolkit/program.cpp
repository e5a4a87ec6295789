#include "toolkit/program.h"

#include <limits.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "toolkit/frame.h"
#include "toolkit/helplauncher.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

namespace toolkit {

namespace {
// Thrown by end() and caught where the event entered the program, so that no statement of the
// running handler, nor of any handler it is nested in, runs after it.
struct ProgramEnd {};
}  // namespace

// The forms go first, while everything they may still reach of the program, from a thread of
// theirs too, is there.
Program::~Program() {
    stopPosting();
    unloaded_.clear();
    forms_.clear();
}

Answer Program::msgBox(std::string text, Buttons buttons, std::string title) {
    ++messageDepth_;
    struct Closed {
        int& depth;
        ~Closed() { --depth; }
    } closed{messageDepth_};
    const MsgBox box{std::move(text), std::move(title), buttons};
    messageOpening.raise(box);
    return showMessage(box);
}

void Program::post(std::function<void()> handler) {
    const std::lock_guard lock(posting_);
    if (!postingStopped_) postEvent(std::move(handler));
}

void Program::stopPosting() {
    const std::lock_guard lock(posting_);
    postingStopped_ = true;
}

void Program::adopt(Timer& timer) {
    timer.program_ = this;
    if (timer.isEnabled()) timerStarted(timer);
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    if (!program_) return;
    if (on)
        program_->timerStarted(*this);
    else
        program_->timerStopped(*this);
}

void Program::end() { throw ProgramEnd{}; }

// The working folder is no stand-in for the program's: a help file found there would be another's.
// Read with the system's own call: the standard library's file system code would be brought into
// memory at every start for this one link.
std::string executableFolder() {
    std::string exe(PATH_MAX, '\0');
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", exe.data(), exe.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < exe.size()) {
            exe.resize(static_cast<std::size_t>(length));
            break;
        }
        exe.resize(exe.size() * 2);
    }
    const std::size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return {};
    return exe.substr(0, slash == 0 ? 1 : slash);
}

// Read straight from the kernel: the standard library's random device, for this one read, would
// bring a stretch of its library's code into memory at every start that nothing else needs.
std::uint64_t Program::freshSeed() {
    std::uint64_t seed = 0;
    if (getentropy(&seed, sizeof seed) != 0)
        seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return seed;
}

std::string Program::path() const { return executableFolder(); }

void Program::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    try {
        handler();
    } catch (const ProgramEnd&) {
        ended_ = true;
    }
    --depth_;
    if (ended_) {
        if (depth_ != 0) throw ProgramEnd{};
        for (const auto& form : forms_) form->programEnding.raise();
        programEnded();
        return;
    }
    if (depth_ == 0) destroyUnloaded();
}

void Program::show(Form& form) {
    form.visible_ = true;
    formShown(form);
}

void Program::unload(Form& form) {
    const auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
    if (it == forms_.end()) return;
    form.visible_ = false;
    formUnloaded(form);
    for (Timer* timer : form.timers()) timer->program_ = nullptr;
    unloaded_.push_back(std::move(*it));
    forms_.erase(it);
    if (depth_ == 0) destroyUnloaded();
}

void Program::destroyUnloaded() { unloaded_.clear(); }

void Form::clickLabel(Label& label) { label.click(); }

void Form::show() { program_.show(*this); }

void Form::popupMenu(Menu& menu) {
    if (MenuItem* chosen = program_.showMenu(*this, menu)) chosen->click();
}

void Form::unload() { program_.unload(*this); }

void Form::add(Control& control, std::string name, Frame* container) {
    control.name_ = std::move(name);
    control.form_ = this;
    control.container_ = container;
    controls_.push_back(&control);
    (container ? container->children_ : children_).push_back(&control);
}

void HelpLauncher::showHelp() { program_.showHelp(helpFile_, helpCommand_); }

}  // namespace toolkit
