#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "toolkit/commandline.h"
#include "toolkit/form.h"
#include "toolkit/msgbox.h"

namespace toolkit {

class Timer;

// The folder that holds the running executable, in the operating system's own bytes; empty when
// it cannot be found.
std::string executableFolder();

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
        for (Timer* timer : loaded.timers()) adopt(*timer);
        loaded.loaded.raise();
        return loaded;
    }

    // A modal message box; the handler that shows it goes on when it is closed.
    Answer msgBox(std::string text, Buttons buttons, std::string title);
    // Raised just before a message box opens, so that what led to it can be told first.
    Event<const MsgBox&> messageOpening;
    // True while a message box is shown: the windows take no input then.
    bool isShowingMessage() const { return messageDepth_ > 0; }

    // Run a handler later, through the event loop, as an event of its own. Safe to call from any
    // thread; once the program is going away, a handler posted is dropped.
    void post(std::function<void()> handler);

    // End the program at once: every window closes and no further statement of the running
    // handler runs. The exit status is 0.
    [[noreturn]] void end();
    bool hasEnded() const { return ended_; }

    // The folder that holds the program's executable, however the program was started, in the
    // operating system's own bytes; empty when it cannot be found.
    virtual std::string path() const;

    // A monotonic clock for whatever the program times itself, readable from any thread; a test
    // may set its own before any form is loaded.
    using Clock = std::function<std::chrono::nanoseconds()>;
    std::chrono::nanoseconds now() const { return clock_(); }
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // A random number, different on every run unless a test has fixed the sequence.
    std::uint64_t rnd() { return random_(); }
    void setRandomSeed(std::uint64_t seed) { random_.seed(seed); }

    // The options the program was started with.
    const Arguments& arguments() const { return arguments_; }
    void setArguments(Arguments given) { arguments_ = std::move(given); }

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
    // A timer was enabled, or its form was loaded with the timer enabled: count from now.
    virtual void timerStarted(Timer& timer) = 0;
    virtual void timerStopped(const Timer& timer) = 0;
    // Queue a handler on the event loop's thread; called with posting still open.
    virtual void postEvent(std::function<void()> handler) = 0;
    // Posting ends: from now on post() drops what it is given. Every class derived from this one
    // calls it first in its destructor, before any member of its goes and before its type turns
    // into its base's, which a thread posting at that moment would race with.
    void stopPosting();
    virtual void showHelp(const std::string& file, std::int16_t command) = 0;
    // A pop-up menu of a form; the item chosen, or nullptr when the menu was closed without one.
    virtual MenuItem* showMenu(Form& form, const Menu& menu) = 0;
    // Close every window and leave the event loop with status 0.
    virtual void programEnded() = 0;

private:
    friend class Form;
    friend class HelpLauncher;
    friend class Timer;

    // A seed from the kernel's entropy, different on every run.
    static std::uint64_t freshSeed();
    void adopt(Timer& timer);
    void show(Form& form);
    void unload(Form& form);
    void destroyUnloaded();

    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    std::string helpFile_;
    Arguments arguments_;
    Clock clock_ = [] { return std::chrono::steady_clock::now().time_since_epoch(); };
    std::mt19937_64 random_{freshSeed()};
    int depth_ = 0;
    int messageDepth_ = 0;
    bool ended_ = false;
    std::mutex posting_;
    bool postingStopped_ = false;
};

}  // namespace toolkit
