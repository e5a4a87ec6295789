#pragma once

#include <QRect>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <functional>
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
class ScriptedProgram : public toolkit::qt::QtProgram {
public:
    struct HelpRequest {
        std::string file;
        std::int16_t command;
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

    // Fire a timer as the event loop would.
    void fire(toolkit::Timer& timer);

    // The widget of a windowed control of a shown form, or nullptr.
    QWidget* widget(const toolkit::Control& control) const;
    // A control's rectangle in its form window's coordinates, in logical pixels; empty while
    // its form has no window.
    QRect pixelRect(const toolkit::Control& control) const;

protected:
    toolkit::Answer showMessage(const toolkit::MsgBox& box) override;
    void formUnloaded(toolkit::Form& form) override;
    void timerStarted(toolkit::Timer& timer) override;
    void timerStopped(const toolkit::Timer& timer) override;
    void showHelp(const std::string& file, std::int16_t command) override;
    toolkit::MenuItem* showMenu(toolkit::Form& form, const toolkit::Menu& menu) override;
    void programEnded() override;
};
