/*
 * Ties the model's windowed controls to Qt widgets, in both directions. Downwards, sync copies one
 * property at a time from the model: View handles geometry and enabling itself and hands the rest
 * to the syncOwn of the derived view. Upwards, a widget's signal or callback runs a model call
 * through FormWindow::dispatch, and the model's change comes back as a sync from the window that
 * observes it. makeView picks the view by the control's kind, and FormWindow::viewOf then calls
 * syncAll for the first full copy. A handler may take the form away, so the model is left alone
 * once dispatch has returned false.
 */
#include "toolkit/qt/controlviews.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

#include "toolkit/buttons.h"
#include "toolkit/frame.h"
#include "toolkit/qt/colourbutton.h"
#include "toolkit/qt/convert.h"
#include "toolkit/qt/formwindow.h"
#include "toolkit/qt/framewidget.h"
#include "toolkit/qt/spinner.h"
#include "toolkit/textbox.h"
#include "toolkit/updown.h"

namespace toolkit::qt {

void ControlView::syncAll() {
    // Focus is left out: it is a request rather than a state to copy, and
    // FormWindow::controlChanged answers it without calling sync.
    for (const Property property : {Property::Geometry, Property::Enabled, Property::Text, Property::Colours,
                                    Property::Font, Property::Shape, Property::Value, Property::Range})
        sync(property);
}

namespace {

// A page of a spin box, in steps of its spinner.
constexpr std::int32_t kPageSteps = 5;

// The keys of a spin box on a text box that shows a spinner's value: each is the spinner's own
// step, as an arrow is, and runs as a user's input does. The box's other keys are its own.
class SpinKeys : public QObject {
public:
    SpinKeys(TextBox& box, FormWindow& window, QObject* parent) : QObject(parent), box_(box), window_(window) {}

protected:
    // Returning false lets the key go on to the line edit, true ends it here. FormWindow installs
    // its own filter on the box after this one, and Qt runs the latest filter first, so the form
    // is offered the key before the spinner is.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The spinner is asked for at each key press, not remembered, so a box without one keeps
        // all its usual keys.
        if (event->type() != QEvent::KeyPress || !box_.spinner()) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        // With Shift, Ctrl or Alt held the key stays the line edit's, so that Shift+Home still
        // selects text. The keypad modifier alone is let through, since it only tells where the
        // key lies.
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
        UpDown& spinner = *box_.spinner();
        std::function<void()> step;
        switch (key->key()) {
        case Qt::Key_Up:
            step = [&spinner] { spinner.stepUp(); };
            break;
        case Qt::Key_Down:
            step = [&spinner] { spinner.stepDown(); };
            break;
        case Qt::Key_PageUp:
            step = [&spinner] { spinner.stepBy(kPageSteps); };
            break;
        case Qt::Key_PageDown:
            step = [&spinner] { spinner.stepBy(-kPageSteps); };
            break;
        case Qt::Key_Home:
            step = [&spinner] { spinner.stepToMinimum(); };
            break;
        case Qt::Key_End:
            step = [&spinner] { spinner.stepToMaximum(); };
            break;
        default:
            return false;
        }
        // The key is consumed whatever the step did to the value; otherwise Home or End would also
        // move the caret.
        window_.dispatch(step);
        return true;
    }

private:
    TextBox& box_;
    FormWindow& window_;
};

// Holds what the views share: M is the model's control type, W the widget's. The model is held by
// reference and must outlive any call to sync.
template <class M, class W>
class View : public ControlView {
public:
    View(M& model, W* widget) : model_(model), widget_(widget) {}

    QWidget* widget() const override { return widget_; }
    const Control& control() const override { return model_; }
    void sync(Property property) override {
        switch (property) {
        case Property::Geometry:
            // Qt takes this rectangle relative to the parent widget, so the geometry of a control
            // in a frame counts from the frame's corner, not the window's.
            widget_->setGeometry(toPixelRect(model_.geometry()));
            break;
        case Property::Enabled:
            widget_->setEnabled(model_.isEnabled());
            break;
        default:
            syncOwn(property);
        }
    }

protected:
    // Properties that a derived view does not name end here or in its override without effect, so
    // syncAll may send the full list to any view.
    virtual void syncOwn(Property) {}

    M& model_;
    // Owned by its Qt parent; destroying the view does not delete it.
    W* widget_;
};

// The back colour fills the widget; its caption takes the system button text colour, greyed by
// the style while disabled.
void setColours(QWidget& widget, Colour back) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(back, palette));
    const QColor text = toQColor(system::buttonText, palette);
    // The disabled group is left as it was, which is what lets the style grey the caption.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, text);
    widget.setPalette(palette);
    widget.setBackgroundRole(QPalette::Window);
    // Without this Qt would not fill the widget, and the parent's background would show in place
    // of the back colour.
    widget.setAutoFillBackground(true);
}

// A check box or radio button whose state only the model decides: a click anywhere on it asks
// the model, and the widget then shows what the model holds. Where the model moves along a
// group, an arrow key moves the selection: Up and Left back, Down and Right on.
template <class B>
class ModelButton : public B {
public:
    explicit ModelButton(QWidget* parent) : B(parent) {}

    std::function<void()> clickedByUser;
    // Left empty where there is no group to move along, as for a check box; the arrow keys then go
    // to Qt's own handling.
    std::function<void(int step)> arrowed;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (!arrowed || (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right))
            return B::keyPressEvent(event);
        arrowed(key == Qt::Key_Up || key == Qt::Key_Left ? -1 : 1);
    }
    // Qt's own test accepts only the indicator and caption; this one takes the whole rectangle,
    // empty space beside a short caption included.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    // Qt calls this for a click, and the base version would flip the mark at once. It is not
    // called here, so the mark changes only when sync calls setChecked.
    void nextCheckState() override {
        if (clickedByUser) clickedByUser();
    }
};

class TextBoxView : public View<TextBox, QLineEdit> {
public:
    TextBoxView(TextBox& model, QWidget* parent, FormWindow& window) : View(model, new QLineEdit(parent)) {
        // textEdited is emitted for the user's edits but not for setText, so the text that syncOwn
        // writes does not come back as input.
        QObject::connect(widget_, &QLineEdit::textEdited, widget_, [&model, &window](const QString& text) {
            window.dispatch([&] { model.setText(text.toStdString()); });
        });
        widget_->installEventFilter(new SpinKeys(model, window, widget_));
    }

protected:
    void syncOwn(Property property) override {
        if (property == Property::Text) {
            const QString text = toQString(model_.text());
            // setText moves the caret to the end and drops the selection and undo history, so
            // equal text is left alone. Typing 5 between the digits of 12 gives the model 152; a
            // sync with that same text then leaves the caret after the 5.
            if (widget_->text() != text) widget_->setText(text);
            widget_->setAlignment(toQAlignment(model_.alignment()) | Qt::AlignVCenter);
        } else if (property == Property::Value) {
            // For a text box, Value stands for the lock, not for the text.
            widget_->setReadOnly(model_.isLocked());
        }
    }
};

class CheckBoxView : public View<CheckBox, ModelButton<QCheckBox>> {
public:
    CheckBoxView(CheckBox& model, QWidget* parent, FormWindow& window)
        : View(model, new ModelButton<QCheckBox>(parent)) {
        widget_->clickedByUser = [&model, &window] { window.dispatch([&] { model.toggle(); }); };
    }

protected:
    // Any value but 0 shows as checked: 2 looks the same as 1.
    void syncOwn(Property property) override {
        if (property == Property::Text)
            widget_->setText(toQString(model_.caption()));
        else if (property == Property::Value)
            widget_->setChecked(model_.value() != 0);
        else if (property == Property::Colours)
            setColours(*widget_, model_.backColor());
    }
};

// Option buttons are grouped by the model, not by Qt: a click selects in the model, and every
// option button of the form then shows the model's selection. A group is one Tab stop, its
// selected button; an arrow key selects the next button as a click on it would, and the focus
// goes with the selection.
class OptionView : public View<OptionButton, ModelButton<QRadioButton>> {
public:
    OptionView(OptionButton& model, QWidget* parent, FormWindow& window)
        : View(model, new ModelButton<QRadioButton>(parent)) {
        // Left on, Qt would uncheck sibling buttons by itself and refuse to uncheck the one that
        // is checked, so setChecked(false) from the model would have no effect.
        widget_->setAutoExclusive(false);
        widget_->clickedByUser = [&model, &window] {
            // Selecting one button deselects another, so all option buttons are synced, not just
            // this one, and only if the form is still there.
            if (window.dispatch([&] { model.click(); })) window.syncOptions();
        };
        widget_->arrowed = [&model, &window](int step) {
            OptionButton* next = model.neighbour(step);
            // No neighbour means nothing to do. If dispatch returns false, next may be gone with
            // its form, so it must not be used below.
            if (!next || !window.dispatch([next] { next->click(); })) return;
            window.syncOptions();
            if (QWidget* w = window.widget(*next)) w->setFocus(Qt::TabFocusReason);
        };
    }

protected:
    void syncOwn(Property property) override {
        if (property == Property::Text) {
            widget_->setText(toQString(model_.caption()));
        } else if (property == Property::Value) {
            widget_->setChecked(model_.isSelected());
            // StrongFocus takes Tab and clicks, ClickFocus clicks only. With the second of three
            // buttons selected, Tab stops at the second and passes over the others.
            widget_->setFocusPolicy(model_.isSelected() ? Qt::StrongFocus : Qt::ClickFocus);
        } else if (property == Property::Colours) {
            setColours(*widget_, model_.backColor());
        }
    }
};

// Sends no input to the model, so it needs no FormWindow. Its widget is the parent that
// FormWindow::viewOf gives to the controls inside the frame.
class FrameView : public View<Frame, FrameWidget> {
public:
    FrameView(Frame& model, QWidget* parent) : View(model, new FrameWidget(parent)) {}

protected:
    void syncOwn(Property property) override {
        if (property == Property::Text)
            widget_->setTitle(toQString(model_.caption()));
        else if (property == Property::Colours)
            setColours(*widget_, model_.backColor());
    }
};

class ButtonView : public View<CommandButton, ColourButton> {
public:
    ButtonView(CommandButton& model, QWidget* parent, FormWindow& window) : View(model, new ColourButton(parent)) {
        // Enter, Space and the mouse all arrive as clicked, since ColourButton turns Enter into
        // click(). Nothing uses the model after the dispatch, so its result can be ignored.
        QObject::connect(widget_, &QPushButton::clicked, widget_,
                         [&model, &window] { window.dispatch([&] { model.click(); }); });
    }

protected:
    // The colour goes to the face that ColourButton paints, not through setColours. Font is
    // handled in this view alone; the others let it pass.
    void syncOwn(Property property) override {
        if (property == Property::Text)
            widget_->setText(toQString(model_.caption()));
        else if (property == Property::Colours)
            widget_->setFace(toQColor(model_.backColor(), widget_->palette()));
        else if (property == Property::Font)
            widget_->setFont(toQFont(model_.font()));
    }
};

// Has no syncOwn: only geometry and enabling reach the widget, while changes of value or range
// pass without effect. The arrows work the model directly, one stepUp or stepDown for each call of
// stepped.
class SpinnerView : public View<UpDown, SpinnerWidget> {
public:
    SpinnerView(UpDown& model, QWidget* parent, FormWindow& window) : View(model, new SpinnerWidget(parent)) {
        widget_->stepped = [&model, &window](SpinnerWidget::Arrow arrow) {
            window.dispatch([&] { arrow == SpinnerWidget::Arrow::Up ? model.stepUp() : model.stepDown(); });
        };
    }
};

}  // namespace

// The casts are unchecked, so kind() must agree with the control's real class. The caller owns the
// view, and parent owns the widget.
std::unique_ptr<ControlView> makeView(Control& control, QWidget* parent, FormWindow& window) {
    switch (control.kind()) {
    case Kind::TextBox:
        return std::make_unique<TextBoxView>(static_cast<TextBox&>(control), parent, window);
    case Kind::CheckBox:
        return std::make_unique<CheckBoxView>(static_cast<CheckBox&>(control), parent, window);
    case Kind::OptionButton:
        return std::make_unique<OptionView>(static_cast<OptionButton&>(control), parent, window);
    case Kind::Frame:
        return std::make_unique<FrameView>(static_cast<Frame&>(control), parent);
    case Kind::CommandButton:
        return std::make_unique<ButtonView>(static_cast<CommandButton&>(control), parent, window);
    case Kind::UpDown:
        return std::make_unique<SpinnerView>(static_cast<UpDown&>(control), parent, window);
    // These kinds get no widget and yield nullptr. FormWindow::viewOf uses the result without a
    // test, so it must be called for windowed controls only. With no default label, a compiler can
    // warn of a Kind not listed here.
    case Kind::Shape:
    case Kind::Line:
    case Kind::Label:
        break;
    }
    return nullptr;
}

}  // namespace toolkit::qt
