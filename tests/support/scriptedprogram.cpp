/*
 * Runs a program on Qt windows under a test's control: timers follow a clock that elapse() moves,
 * boxes and menus take prepared answers, and help requests and form events are recorded. Starting
 * and stopping timers keeps `timers` and `startedAt_` in step, and elapse() reads both to find
 * what fires next. Posted handlers go on to Qt, except between holdPosted() and releasePosted(),
 * when they wait in a locked queue.
 */
#include "tests/support/scriptedprogram.h"

#include <algorithm>

#include "toolkit/menu.h"
#include "toolkit/qt/formwindow.h"

void ScriptedProgram::fire(toolkit::Timer& timer) {
    dispatch([&] { timer.fired.raise(); });
}

// A timer without an interval never fires.
void ScriptedProgram::elapse(std::chrono::milliseconds span) {
    const std::chrono::milliseconds until = now_ + span;
    // The earliest timer is looked up afresh each round, since a handler may start or stop timers.
    // With intervals of 100 and 250 both started at 0, a span of 300 fires at 100, 200, 250 and
    // 300; the end is included.
    for (;;) {
        toolkit::Timer* due = nullptr;
        std::chrono::milliseconds dueAt = until;
        for (toolkit::Timer* timer : timers) {
            if (timer->interval() <= 0) continue;
            const std::chrono::milliseconds at = startedAt_[timer] + std::chrono::milliseconds(timer->interval());
            if (at <= dueAt && (!due || at < dueAt)) {
                due = timer;
                dueAt = at;
            }
        }
        if (!due) break;
        now_ = dueAt;
        // Set before firing, so a handler that stops or restarts its own timer has the last word.
        startedAt_[due] = dueAt;
        fire(*due);
    }
    now_ = until;
}

void ScriptedProgram::holdPosted() {
    const std::lock_guard lock(heldLock_);
    holding_ = true;
}

void ScriptedProgram::releasePosted() {
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard lock(heldLock_);
        holding_ = false;
        due.swap(held_);
    }
    // Runs outside the lock because a handler may post again, and postEvent() takes the same lock.
    for (const auto& handler : due) dispatch(handler);
}

std::size_t ScriptedProgram::heldPosts() const {
    const std::lock_guard lock(heldLock_);
    return held_.size();
}

void ScriptedProgram::postEvent(std::function<void()> handler) {
    {
        const std::lock_guard lock(heldLock_);
        if (holding_) {
            held_.push_back(std::move(handler));
            return;
        }
    }
    QtProgram::postEvent(std::move(handler));
}

QWidget* ScriptedProgram::widget(const toolkit::Control& control) const {
    const toolkit::qt::FormWindow* owner = control.form() ? formWindow(*control.form()) : nullptr;
    return owner ? owner->widget(control) : nullptr;
}

QRect ScriptedProgram::pixelRect(const toolkit::Control& control) const {
    const toolkit::qt::FormWindow* owner = control.form() ? formWindow(*control.form()) : nullptr;
    return owner ? owner->controlRect(control) : QRect();
}

toolkit::Answer ScriptedProgram::showMessage(const toolkit::MsgBox& box) {
    releaseSpinners();
    shown.push_back(box);
    // Queued answers come first, then the answerer, then the box's escape answer.
    if (answers.empty()) return answerer ? answerer(box) : toolkit::escapeAnswer(box.buttons);
    const toolkit::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedProgram::formShown(toolkit::Form& form) {
    formEvents.push_back({FormEvent::Kind::Shown, &form, now_});
    QtProgram::formShown(form);
}

void ScriptedProgram::formUnloaded(toolkit::Form& form) {
    formEvents.push_back({FormEvent::Kind::Unloaded, &form, now_});
    // Entries left behind would let elapse() fire timers of an unloaded form.
    for (const toolkit::Timer* timer : form.timers()) {
        std::erase(timers, timer);
        startedAt_.erase(timer);
    }
    QtProgram::formUnloaded(form);
}

void ScriptedProgram::timerStarted(toolkit::Timer& timer) {
    if (std::find(timers.begin(), timers.end(), &timer) == timers.end()) timers.push_back(&timer);
    // Starting a running timer restarts its interval: 100 ms started at 0 and again at 60 fires at
    // 160.
    startedAt_[&timer] = now_;
}

void ScriptedProgram::timerStopped(const toolkit::Timer& timer) {
    std::erase(timers, &timer);
    startedAt_.erase(&timer);
}

void ScriptedProgram::showHelp(const std::string& file, std::int16_t command) {
    helpRequests.push_back({file, command});
    if (opensHelpViewer) QtProgram::showHelp(file, command);
}

void ScriptedProgram::programEnded() { closeWindows(); }

toolkit::MenuItem* ScriptedProgram::showMenu(toolkit::Form&, const toolkit::Menu& menu) {
    std::vector<std::string> entries;
    for (const auto& [item, heading] : menu.entries()) {
        // An entry without an item is a heading; disabled items are recorded in brackets.
        if (!item) entries.push_back(heading + ":");
        else entries.push_back(item->isEnabled() ? item->caption() : "[" + item->caption() + "]");
    }
    menus.push_back(entries);
    if (menuChoices.empty()) return nullptr;
    toolkit::MenuItem* chosen = menuChoices.front();
    menuChoices.pop_front();
    return chosen;
}
