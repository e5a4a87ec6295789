#pragma once

#include "toolkit/control.h"

namespace toolkit {

// A windowless, opaque text label. Its Click comes from the view, and only while it is enabled.
class Label : public CaptionedControl {
public:
    Label() : CaptionedControl(Kind::Label) {}

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { set(alignment_, a, Property::Text); }

    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c) { set(foreColor_, c, Property::Colours); }

    const Font& font() const { return font_; }
    void setFont(Font f) { set(font_, std::move(f), Property::Font); }

    // The focus mark: a frame drawn inside the label that shows where the keyboard is, in the
    // label's text colour; its colours and caption stay as they are.
    bool hasFocusMark() const { return focusMark_; }
    void setFocusMark(bool on) { set(focusMark_, on, Property::Mark); }

    Event<> clicked;
    // The user clicked the label.
    void click() {
        if (isEnabled()) clicked.raise();
    }

private:
    Alignment alignment_ = Alignment::Left;
    Colour foreColor_ = system::buttonText;
    Font font_;
    bool focusMark_ = false;
};

}  // namespace toolkit
