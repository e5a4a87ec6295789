#pragma once

#include <cstdint>
#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "toolkit/program.h"
#include "toolkit/timer.h"

// A program without a view, for tests of the game's procedures: message boxes take answers
// queued in advance (else their escape answer) and are recorded, help requests are recorded,
// running timers fire on demand, posted handlers run on demand, and the end is observed without
// the test process exiting.
class FakeProgram : public toolkit::Program {
public:
    struct HelpRequest {
        std::string file;
        std::int16_t command;
    };

    std::deque<toolkit::Answer> answers;
    std::vector<toolkit::MsgBox> shown;
    std::vector<HelpRequest> helpRequests;
    // The timers that are running: enabled, on a loaded form.
    std::vector<toolkit::Timer*> timers;
    std::vector<toolkit::Form*> shownForms;

    ~FakeProgram() override { stopPosting(); }

    // Fire a timer as the event loop would.
    void fire(toolkit::Timer& timer) {
        dispatch([&] { timer.fired.raise(); });
    }
    // Run the handlers posted so far, each as an event of its own.
    void runPosted() {
        std::deque<std::function<void()>> due;
        {
            const std::lock_guard lock(postedLock_);
            due.swap(posted_);
        }
        for (const auto& handler : due) dispatch(handler);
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
    void timerStarted(toolkit::Timer& timer) override {
        if (std::find(timers.begin(), timers.end(), &timer) == timers.end()) timers.push_back(&timer);
    }
    void timerStopped(const toolkit::Timer& timer) override { std::erase(timers, &timer); }
    void postEvent(std::function<void()> handler) override {
        const std::lock_guard lock(postedLock_);
        posted_.push_back(std::move(handler));
    }
    void showHelp(const std::string& file, std::int16_t command) override { helpRequests.push_back({file, command}); }
    toolkit::MenuItem* showMenu(toolkit::Form&, const toolkit::Menu&) override { return nullptr; }
    void programEnded() override {}

private:
    std::mutex postedLock_;
    std::deque<std::function<void()>> posted_;
};
