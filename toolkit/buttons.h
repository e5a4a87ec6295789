#pragma once

#include "toolkit/control.h"

namespace toolkit {

// A push button whose face is painted in its back colour.
class CommandButton : public Control {
public:
    CommandButton() : Control(Kind::CommandButton) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { set(caption_, std::move(text), Property::Text); }

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { set(backColor_, c, Property::Colours); }

    const Font& font() const { return font_; }
    void setFont(Font f) { set(font_, std::move(f), Property::Font); }

    Event<> clicked;
    // The user pressed the button.
    void click() {
        if (isEnabled()) clicked.raise();
    }

private:
    std::string caption_;
    Colour backColor_ = system::buttonFace;
    Font font_;
};

// A check box whose value is 0 (not ticked) or 1 (ticked).
class CheckBox : public Control {
public:
    CheckBox() : Control(Kind::CheckBox) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { set(caption_, std::move(text), Property::Text); }

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { set(backColor_, c, Property::Colours); }

    int value() const { return value_; }
    void setValue(int v) { set(value_, v, Property::Value); }

    // The user clicked the box.
    void toggle() {
        if (isEnabled()) setValue(value_ == 0 ? 1 : 0);
    }

private:
    std::string caption_;
    Colour backColor_ = system::buttonFace;
    int value_ = 0;
};

// An option button; the buttons that share a container form one group, in which at most one is
// selected.
class OptionButton : public Control {
public:
    OptionButton() : Control(Kind::OptionButton) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { set(caption_, std::move(text), Property::Text); }

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { set(backColor_, c, Property::Colours); }

    bool isSelected() const { return selected_; }
    // Selecting a button clears the others of its group and raises its Click when it was not
    // selected before.
    void setSelected(bool on);

    Event<> clicked;
    // The user clicked the button.
    void click() {
        if (isEnabled()) setSelected(true);
    }

private:
    std::string caption_;
    Colour backColor_ = system::buttonFace;
    bool selected_ = false;
};

}  // namespace toolkit
