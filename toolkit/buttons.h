#pragma once

#include "toolkit/control.h"

namespace toolkit {

// A push button whose face is painted in its back colour.
class CommandButton : public CaptionedControl {
public:
    CommandButton() : CaptionedControl(Kind::CommandButton) {}

    const Font& font() const { return font_; }
    void setFont(Font f) { set(font_, std::move(f), Property::Font); }

    Event<> clicked;
    // The user pressed the button.
    void click() {
        if (isEnabled()) clicked.raise();
    }

private:
    Font font_;
};

// A check box whose value is 0 (not ticked) or 1 (ticked).
class CheckBox : public CaptionedControl {
public:
    CheckBox() : CaptionedControl(Kind::CheckBox) {}

    int value() const { return value_; }
    void setValue(int v) { set(value_, v, Property::Value); }

    // The user clicked the box.
    void toggle() {
        if (isEnabled()) setValue(value_ == 0 ? 1 : 0);
    }

private:
    int value_ = 0;
};

// An option button; the buttons that share a container form one group, in which at most one is
// selected.
class OptionButton : public CaptionedControl {
public:
    OptionButton() : CaptionedControl(Kind::OptionButton) {}

    bool isSelected() const { return selected_; }
    // Selecting a button clears the others of its group and raises its Click when it was not
    // selected before.
    void setSelected(bool on);

    Event<> clicked;
    // The user clicked the button.
    void click() {
        if (isEnabled()) setSelected(true);
    }

    // The enabled button of the same group that an arrow key moves to: the next one in the
    // group's order (step 1) or the one before (step -1), or nullptr at that end.
    OptionButton* neighbour(int step) const;

private:
    bool selected_ = false;
};

}  // namespace toolkit
