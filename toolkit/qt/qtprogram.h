#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/program.h"

class QFont;
class QMessageBox;
class QString;
class QTimer;
class QWidget;

namespace toolkit::qt {

class FormWindow;
class HelpProcess;
class HelpViewer;

// The program on the desktop: each shown form has a window, message boxes are real modal boxes,
// timers run on the event loop, and help opens in a viewer beside the game.
class QtProgram : public Program {
public:
    QtProgram();
    ~QtProgram() override;

    // The window of a form that has been shown and not unloaded, or nullptr.
    QWidget* window(const Form& form) const;
    // The help viewer while it is open in this process, or nullptr.
    HelpViewer* helpViewer() const;
    // Show the help from now on in a process of its own, whose windows take the platform name
    // given; without this it opens in this process.
    void showHelpApart(const QString& platformName);

    // How wide a title bar must be for the whole title in the given font.
    static int titleBarWidth(const QString& title, const QFont& titleFont);

protected:
    FormWindow* formWindow(const Form& form) const;

    Answer showMessage(const MsgBox& box) override;
    void formShown(Form& form) override;
    void formUnloaded(Form& form) override;
    void timerStarted(Timer& timer) override;
    void timerStopped(const Timer& timer) override;
    void postEvent(std::function<void()> handler) override;
    void showHelp(const std::string& file, std::int16_t command) override;
    MenuItem* showMenu(Form& form, const Menu& menu) override;
    void programEnded() override;

    // Close every window of the program: its forms' windows, the help viewer and any message box.
    void closeWindows();
    // Let go of any spinner arrow being held, so that it cannot keep stepping behind or after a
    // modal box.
    void releaseSpinners();

private:
    // The window in which the players are working, to stand beside: the newest one shown.
    FormWindow* activeWindow() const;
    // The window that opened the help takes the keyboard back, with the control that had it; after
    // a key in the viewer's own process, as of that key's time.
    void returnFromHelp(std::optional<unsigned long> keyTime);

    std::vector<QPointer<FormWindow>> windows_;
    std::vector<QPointer<QMessageBox>> boxes_;
    QPointer<HelpViewer> help_;
    std::unique_ptr<HelpProcess> helpProcess_;
    QPointer<FormWindow> helpOwner_;
    QObject clocks_;
    std::unordered_map<const Timer*, QTimer*> timers_;
};

}  // namespace toolkit::qt
