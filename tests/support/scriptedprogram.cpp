#include "tests/support/scriptedprogram.h"

#include <algorithm>

#include "toolkit/menu.h"
#include "toolkit/qt/formwindow.h"

void ScriptedProgram::fire(toolkit::Timer& timer) {
    dispatch([&] { timer.fired.raise(); });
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
    if (answers.empty()) return answerer ? answerer(box) : toolkit::escapeAnswer(box.buttons);
    const toolkit::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedProgram::formUnloaded(toolkit::Form& form) {
    for (const toolkit::Timer* timer : form.timers()) std::erase(timers, timer);
    QtProgram::formUnloaded(form);
}

void ScriptedProgram::timerStarted(toolkit::Timer& timer) {
    if (std::find(timers.begin(), timers.end(), &timer) == timers.end()) timers.push_back(&timer);
}

void ScriptedProgram::timerStopped(const toolkit::Timer& timer) { std::erase(timers, &timer); }

void ScriptedProgram::showHelp(const std::string& file, std::int16_t command) {
    helpRequests.push_back({file, command});
    if (opensHelpViewer) QtProgram::showHelp(file, command);
}

void ScriptedProgram::programEnded() { closeWindows(); }

toolkit::MenuItem* ScriptedProgram::showMenu(toolkit::Form&, const toolkit::Menu& menu) {
    std::vector<std::string> entries;
    for (const auto& [item, heading] : menu.entries()) {
        if (!item) entries.push_back(heading + ":");
        else entries.push_back(item->isEnabled() ? item->caption() : "[" + item->caption() + "]");
    }
    menus.push_back(entries);
    if (menuChoices.empty()) return nullptr;
    toolkit::MenuItem* chosen = menuChoices.front();
    menuChoices.pop_front();
    return chosen;
}
