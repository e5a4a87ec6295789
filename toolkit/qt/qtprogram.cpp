#include "toolkit/qt/qtprogram.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "toolkit/menu.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/activation.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/formwindow.h"
#include "toolkit/qt/handoff.h"
#include "toolkit/qt/helpprocess.h"
#include "toolkit/qt/helpviewer.h"
#include "toolkit/qt/languagefont.h"
#include "toolkit/qt/translations.h"
#include "toolkit/timer.h"

namespace toolkit::qt {

namespace {

using Choice = std::pair<QMessageBox::StandardButton, Answer>;

// Beside its title a title bar holds the window's menu and up to three buttons, each about as wide
// as a line of the title's font, and padding.
constexpr int kTitleBarLines = 6;

// The buttons of a set, first to last; the first is the default.
std::vector<Choice> choicesOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {{QMessageBox::Ok, Answer::Ok}};
    case Buttons::OkCancel:
        return {{QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo:
        return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    }
    return {{QMessageBox::Ok, Answer::Ok}};
}

// The window manager draws the title in its own font, often larger and bolder than the box's, and
// some cut it short to the box's width ("E… r"); a box is made wide enough for the whole title in
// the title bar's font, as the platform reports it; a language's own script in it is measured in
// the language's font, whose glyphs are as wide as those of the platform's font of the script.
void fitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QFont titleFont = withLanguageFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const QMargins margins = grid->contentsMargins();
    const int width = QtProgram::titleBarWidth(box.windowTitle(), titleFont) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

int QtProgram::titleBarWidth(const QString& title, const QFont& titleFont) {
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(title) + kTitleBarLines * metrics.height();
}

QtProgram::QtProgram() { installAccessibility(); }

QtProgram::~QtProgram() {
    // A thread may still post until its form is destroyed, after this view is gone.
    stopPosting();
    delete help_;
    for (const QPointer<FormWindow>& window : windows_) delete window;
}

QWidget* QtProgram::window(const Form& form) const { return formWindow(form); }

FormWindow* QtProgram::formWindow(const Form& form) const {
    for (const QPointer<FormWindow>& window : windows_)
        if (window && window->form() == &form) return window;
    return nullptr;
}

HelpViewer* QtProgram::helpViewer() const { return help_; }

void QtProgram::showHelpApart(const QString& platformName) {
    helpProcess_ = std::make_unique<HelpProcess>(platformName);
    helpProcess_->closedByKey = [this](unsigned long keyTime) { returnFromHelp(keyTime); };
}

FormWindow* QtProgram::activeWindow() const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it)
        if (*it && (*it)->form() && (*it)->isVisible()) return *it;
    return nullptr;
}

Answer QtProgram::showMessage(const MsgBox& box) {
    releaseSpinners();
    const std::vector<Choice> choices = choicesOf(box.buttons);
    const Answer escape = escapeAnswer(box.buttons);

    // On the heap and guarded: ending the program closes and may delete it while it is shown.
    QPointer<QMessageBox> dialog = new QMessageBox(activeWindow());
    dialog->setIcon(QMessageBox::NoIcon);
    dialog->setWindowTitle(toQString(box.title));
    dialog->setTextFormat(Qt::PlainText);
    dialog->setText(toQString(box.text));
    makeAlert(*dialog);
    for (const auto& [button, answer] : choices) {
        QPushButton* added = dialog->addButton(button);
        // Plain captions: some styles put pictures on dialog buttons, and the box has none.
        added->setIcon(QIcon());
        if (answer == escape) dialog->setEscapeButton(added);
    }
    dialog->setDefaultButton(choices.front().first);
    fitTitle(*dialog);

    boxes_.push_back(dialog);
    dialog->exec();
    std::erase(boxes_, dialog);
    if (!dialog) return escape;

    Answer answer = escape;
    for (const auto& [button, choice] : choices)
        if (dialog->clickedButton() == dialog->button(button)) answer = choice;
    delete dialog;
    return answer;
}

void QtProgram::formShown(Form& form) {
    if (FormWindow* shown = formWindow(form)) {
        shown->show();
        shown->raise();
        return;
    }
    std::erase_if(windows_, [](const QPointer<FormWindow>& gone) { return gone.isNull(); });
    auto* made = new FormWindow(form);
    windows_.emplace_back(made);
    made->showCentred();
}

void QtProgram::formUnloaded(Form& form) {
    for (const Timer* timer : form.timers()) timerStopped(*timer);
    FormWindow* unloaded = formWindow(form);
    if (!unloaded) return;
    unloaded->detach();
    unloaded->closeByProgram();
    unloaded->deleteLater();
}

void QtProgram::timerStarted(Timer& timer) {
    if (const auto running = timers_.find(&timer); running != timers_.end()) {
        running->second->setInterval(timer.interval());
        running->second->start();
        return;
    }
    auto* clock = new QTimer(&clocks_);
    // A coarse timer may fire up to a twentieth of its interval early or late: the splash would
    // give way to the main window anywhere from 2.375 s to 2.625 s after the start.
    clock->setTimerType(Qt::PreciseTimer);
    clock->setInterval(timer.interval());
    clock->callOnTimeout([this, &timer] { dispatch([&] { timer.fired.raise(); }); });
    timers_[&timer] = clock;
    clock->start();
}

void QtProgram::timerStopped(const Timer& timer) {
    const auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    // It may be this very clock's timeout that unloads the form: delete it once that returns.
    it->second->stop();
    it->second->disconnect();
    it->second->deleteLater();
    timers_.erase(it);
}

// Queued on an object of the user-interface thread: the handler runs there, whichever thread
// posted it, and not at all once that object is gone.
void QtProgram::postEvent(std::function<void()> handler) {
    const HandOff handOff(&clocks_);
    QMetaObject::invokeMethod(
        &clocks_,
        [this, handler = std::move(handler)] {
            takeOver(&clocks_);
            dispatch(handler);
        },
        Qt::QueuedConnection);
}

// Every help command shows the file from its top: the game asks for nothing but its contents. A
// name that is not absolute means that the program's folder, and with it its executable, is not
// known: the viewer here only says so, and opens nothing.
void QtProgram::showHelp(const std::string& file, std::int16_t) {
    // The one place where the file to show is chosen, for the viewer here and apart alike.
    const std::string shown = localizedHelpFile(file);
    FormWindow* beside = activeWindow();
    helpOwner_ = beside;
    if (helpProcess_ && std::filesystem::path(shown).is_absolute()) {
        HelpRequest request{shown, {}, {}, {}};
        if (beside) {
            request.icon = toQString(beside->form() ? beside->form()->icon() : std::string());
            request.window = beside->frameGeometry();
            if (beside->windowHandle()) request.frame = beside->windowHandle()->frameMargins();
        }
        helpProcess_->show(request);
        return;
    }
    if (!help_) {
        help_ = new HelpViewer;
        help_->setAttribute(Qt::WA_DeleteOnClose);
        help_->closedByKey = [this](unsigned long) { returnFromHelp(std::nullopt); };
        if (beside) help_->setWindowIcon(beside->windowIcon());
        help_->placeBeside(beside);
    }
    help_->showFile(shown);
    help_->present();
}

void QtProgram::returnFromHelp(std::optional<unsigned long> keyTime) {
    if (!helpOwner_ || !helpOwner_->isVisible()) return;
    if (keyTime) return activateAfterKey(*helpOwner_, *keyTime);
    helpOwner_->raise();
    helpOwner_->activateWindow();
}

MenuItem* QtProgram::showMenu(Form& form, const Menu& menu) {
    FormWindow* window = formWindow(form);
    if (!window) return nullptr;
    releaseSpinners();
    // On the heap and guarded: ending the program closes its windows while the menu is up.
    QPointer<QMenu> shown = new QMenu(window);
    std::unordered_map<const QAction*, MenuItem*> items;
    for (const auto& [item, heading] : menu.entries()) {
        if (!item) {
            shown->addSection(toQString(heading));
            continue;
        }
        QAction* action = shown->addAction(toQString(item->caption()));
        action->setCheckable(item->isCheckable());
        action->setChecked(item->isChecked());
        action->setEnabled(item->isEnabled());
        items.emplace(action, item);
    }
    const QAction* chosen = shown->exec(window->menuPosition());
    MenuItem* item = chosen && items.contains(chosen) ? items.at(chosen) : nullptr;
    delete shown;
    return item;
}

void QtProgram::programEnded() {
    closeWindows();
    QCoreApplication::exit(0);
}

void QtProgram::closeWindows() {
    while (!timers_.empty()) timerStopped(*timers_.begin()->first);
    for (const QPointer<QMessageBox>& box : boxes_)
        if (box) box->reject();
    if (help_) help_->close();
    if (helpProcess_) helpProcess_->end();
    for (const QPointer<FormWindow>& window : windows_) {
        if (!window) continue;
        window->closeByProgram();
        window->deleteLater();
    }
}

void QtProgram::releaseSpinners() {
    for (const QPointer<FormWindow>& window : windows_)
        if (window) window->releaseSpinners();
}

}  // namespace toolkit::qt
