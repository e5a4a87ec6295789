#pragma once

#include <vector>

#include "toolkit/control.h"

namespace toolkit {

// A captioned frame. The controls inside it are placed relative to it, and its option buttons
// form one group.
class Frame : public Control {
public:
    Frame() : Control(Kind::Frame) {}

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { set(caption_, std::move(text), Property::Text); }

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { set(backColor_, c, Property::Colours); }

    const std::vector<Control*>& children() const { return children_; }

private:
    friend class Form;
    std::string caption_;
    Colour backColor_ = system::buttonFace;
    std::vector<Control*> children_;
};

}  // namespace toolkit
