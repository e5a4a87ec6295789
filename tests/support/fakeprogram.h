#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/timer.h"

// A program without a view, for tests of the game's procedures: message boxes take answers
// queued in advance (else their escape answer) and are recorded, help requests are recorded,
// timers fire on demand, and the end is observed without the test process exiting.
class FakeProgram : public toolkit::Program {
public:
    struct HelpRequest {
        std::string file;
        std::int16_t command;
    };

    std::deque<toolkit::Answer> answers;
    std::vector<toolkit::MsgBox> shown;
    std::vector<HelpRequest> helpRequests;
    std::vector<toolkit::Timer*> timers;
    std::vector<toolkit::Form*> shownForms;

    // Fire a timer as the event loop would.
    void fire(toolkit::Timer& timer) {
        dispatch([&] { timer.fired.raise(); });
    }

protected:
    toolkit::Answer showMessage(const toolkit::MsgBox& box) override {
        shown.push_back(box);
        if (answers.empty()) return toolkit::escapeAnswer(box.buttons);
        const toolkit::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void formShown(toolkit::Form& form) override { shownForms.push_back(&form); }
    void formUnloaded(toolkit::Form& form) override {
        for (toolkit::Timer* t : form.timers()) std::erase(timers, t);
    }
    void timerStarted(toolkit::Timer& timer) override { timers.push_back(&timer); }
    void showHelp(const std::string& file, std::int16_t command) override { helpRequests.push_back({file, command}); }
    void programEnded() override {}
};
