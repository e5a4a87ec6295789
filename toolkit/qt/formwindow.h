#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/form.h"
#include "toolkit/qt/accessibility.h"
#include "toolkit/qt/shapepictures.h"

namespace toolkit::qt {

class ControlView;

// The window of one form. It paints the form's windowless controls itself, back to front, and
// holds a widget for each windowed control in front of them. Windowless controls stand on the
// form itself, never in a frame. The window observes the model: a windowless control's change
// repaints only that control's rectangle; a windowed control's change syncs its widget. Keys go
// to the form before the focused widget sees them, wherever the focus is in the window.
class FormWindow : public QWidget, private ControlObserver, private FormObserver {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    // The window's form, or nullptr once it has been detached.
    Form* form() const { return form_; }
    // The form is going away: stop observing it and touch it no more.
    void detach();

    void showCentred();
    // Close the window on the program's behalf; only a close by the user ends the program. Closed
    // from outside every event of its own, the window gives back its native window at once.
    void closeByProgram();

    // Run a handler of user input in the program. False when the form has gone meanwhile, so
    // that the caller touches its control no more.
    bool dispatch(const std::function<void()>& handler);
    // Show every option button's selection as the model holds it.
    void syncOptions();
    // Let go of any spinner arrow being held.
    void releaseSpinners();

    // The widget of a windowed control of this form, or nullptr.
    QWidget* widget(const Control& control) const;
    // A control's rectangle in the window's coordinates, in logical pixels.
    QRect controlRect(const Control& control) const;
    // The frontmost windowless control at a point of the window, which a click there reaches.
    Control* windowlessAt(const QPoint& pos) const;
    // Where, on the screen, the user last asked for the context menu.
    QPoint menuPosition() const { return menuAt_; }
    // What the window's shapes showed, as the accessibility layer keeps it.
    ShownColours& shownColours() { return shownColours_; }
    const ShownColours& shownColours() const { return shownColours_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void controlChanged(Control& control, Property property) override;
    void announced(const std::string& text) override;
    void captionChanged() override;
    void namesChanged() override;
    // Let the form give the key a meaning first; true when it did.
    bool offerKey(const QKeyEvent& event);
    ControlView& viewOf(Control& control);
    void setUpTabOrder();
    bool menuKey(const QKeyEvent& event);
    void requestMenu(const QPoint& at);

    Form* form_;
    QPixmap picture_;
    // The windowless controls back to front, each with the pixels it covers, which a repaint
    // tests against its region: kept here, not worked out from twips for every control anew.
    std::vector<std::pair<const Control*, QRect>> windowless_;
    ShapePictures shapePictures_;
    std::unordered_map<const Control*, std::unique_ptr<ControlView>> views_;
    const Control* pressed_ = nullptr;
    bool closingByProgram_ = false;
    // How many of the window's own events are being handled, one inside another: while any is,
    // the native window that delivers it must stay.
    int handling_ = 0;
    QPoint menuAt_;
    ShownColours shownColours_;
};

}  // namespace toolkit::qt
