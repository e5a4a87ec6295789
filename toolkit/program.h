#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/msgbox.h"

namespace toolkit {

class Timer;

// The running program: its forms, its modal message boxes, its end, its folder and its help-file
// setting. A view implements the hooks below; a test double implements them to answer boxes,
// fire timers and observe the end without a person or a clock.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    virtual ~Program();

    // Load a form without showing it: create it with its controls, start its timers, and run its
    // Load event to the end.
    template <class F>
    F& load() {
        auto form = std::make_unique<F>(*this);
        F& loaded = *form;
        forms_.push_back(std::move(form));
        for (Timer* timer : loaded.timers()) timerStarted(*timer);
        loaded.loaded.raise();
        return loaded;
    }

    // A modal message box; the handler that shows it goes on when it is closed.
    Answer msgBox(std::string text, Buttons buttons, std::string title);

    // End the program at once: every window closes and no further statement of the running
    // handler runs. The exit status is 0.
    [[noreturn]] void end();
    bool hasEnded() const { return ended_; }

    // The folder that holds the program's executable, however the program was started, in the
    // operating system's own bytes; empty when it cannot be found.
    virtual std::string path() const;

    const std::string& helpFile() const { return helpFile_; }
    void setHelpFile(std::string file) { helpFile_ = std::move(file); }

    // Every event from the user or the event loop enters the program here. Handlers run inside;
    // forms unloaded meanwhile are destroyed once the outermost handler has returned.
    void dispatch(const std::function<void()>& handler);

    const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }

protected:
    virtual Answer showMessage(const MsgBox& box) = 0;
    virtual void formShown(Form& form) = 0;
    virtual void formUnloaded(Form& form) = 0;
    virtual void timerStarted(Timer& timer) = 0;
    virtual void showHelp(const std::string& file, std::int16_t command) = 0;
    // Close every window and leave the event loop with status 0.
    virtual void programEnded() = 0;

private:
    friend class Form;
    friend class HelpLauncher;

    void show(Form& form);
    void unload(Form& form);
    void destroyUnloaded();

    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    std::string helpFile_;
    int depth_ = 0;
    bool ended_ = false;
};

}  // namespace toolkit
