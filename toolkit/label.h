#pragma once

#include "toolkit/control.h"

namespace toolkit {

// A windowless, opaque text label. Its Click comes from the view, and only while it is enabled.
class Label : public Control {
public:
    Label() : Control(Kind::Label) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { set(caption_, std::move(text), Property::Text); }

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { set(alignment_, a, Property::Text); }

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { set(backColor_, c, Property::Colours); }
    Colour foreColor() const { return foreColor_; }
    void setForeColor(Colour c) { set(foreColor_, c, Property::Colours); }

    const Font& font() const { return font_; }
    void setFont(Font f) { set(font_, std::move(f), Property::Font); }

    Event<> clicked;
    // The user clicked the label.
    void click() {
        if (isEnabled()) clicked.raise();
    }

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    Colour backColor_ = system::buttonFace;
    Colour foreColor_ = system::buttonText;
    Font font_;
};

}  // namespace toolkit
