#pragma once

#include <QRect>
#include <QWidget>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "toolkit/msgbox.h"
#include "toolkit/qt/qtprogram.h"
#include "toolkit/timer.h"

// The real view with every seam scripted: forms get their real windows and widgets, which tests
// click with QTest; message boxes take answers queued in advance (else the answerer's, else their
// escape answer) and are recorded; running timers are recorded and fire only on demand; handlers
// posted from other threads run on the event loop, as in the program; help requests are
// recorded; and the end of the program closes its windows without ending the test process.
// Forms shown and unloaded are recorded in order, at the time that the test has let pass; and
// posted handlers can be held back, as a slow event loop would hold them.
class ScriptedProgram : public toolkit::qt::QtProgram {
public:
    struct HelpRequest {
        std::string file;
        std::int16_t command;
    };
    struct FormEvent {
        enum class Kind { Shown, Unloaded };
        Kind kind;
        const toolkit::Form* form;
        std::chrono::milliseconds at;  // of the time let pass since this program was made
        friend bool operator==(const FormEvent&, const FormEvent&) = default;
    };

    // Before this object's members go and its type turns into its base's, which a thinker's
    // thread posting at that moment would race with.
    ~ScriptedProgram() override { stopPosting(); }

    std::deque<toolkit::Answer> answers;
    std::function<toolkit::Answer(const toolkit::MsgBox&)> answerer;
    std::vector<toolkit::MsgBox> shown;
    std::vector<HelpRequest> helpRequests;
    // The timers that are running: enabled, on a loaded form.
    std::vector<toolkit::Timer*> timers;
    // The pop-up menus shown, each as its entries' captions, greyed ones in brackets and headings
    // followed by a colon; and the items to choose at the next ones (else none is chosen).
    std::vector<std::vector<std::string>> menus;
    std::deque<toolkit::MenuItem*> menuChoices;
    // Also open the real help viewer for each request.
    bool opensHelpViewer = false;
    std::vector<FormEvent> formEvents;

    // Fire a timer as the event loop would.
    void fire(toolkit::Timer& timer);
    // Let time pass: each running timer fires whenever its interval comes round, in the order in
    // which they come, each counting from when it was started.
    void elapse(std::chrono::milliseconds span);

    // From now on, keep what is posted from any thread until it is let go.
    void holdPosted();
    // Run what was held, in the order posted, each as an event of its own, and post as usual
    // again.
    void releasePosted();
    std::size_t heldPosts() const;

    // The widget of a windowed control of a shown form, or nullptr.
    QWidget* widget(const toolkit::Control& control) const;
    // A control's rectangle in its form window's coordinates, in logical pixels; empty while
    // its form has no window.
    QRect pixelRect(const toolkit::Control& control) const;

protected:
    toolkit::Answer showMessage(const toolkit::MsgBox& box) override;
    void formShown(toolkit::Form& form) override;
    void formUnloaded(toolkit::Form& form) override;
    void timerStarted(toolkit::Timer& timer) override;
    void timerStopped(const toolkit::Timer& timer) override;
    void showHelp(const std::string& file, std::int16_t command) override;
    toolkit::MenuItem* showMenu(toolkit::Form& form, const toolkit::Menu& menu) override;
    void programEnded() override;
    void postEvent(std::function<void()> handler) override;

private:
    std::chrono::milliseconds now_{0};
    std::map<const toolkit::Timer*, std::chrono::milliseconds> startedAt_;
    mutable std::mutex heldLock_;
    bool holding_ = false;
    std::deque<std::function<void()>> held_;
};
