#pragma once

#include <vector>

#include "toolkit/control.h"

namespace toolkit {

// A captioned frame. The controls inside it are placed relative to it, and its option buttons
// form one group.
class Frame : public CaptionedControl {
public:
    Frame() : CaptionedControl(Kind::Frame) {}

    const std::vector<Control*>& children() const { return children_; }

private:
    friend class Form;
    std::vector<Control*> children_;
};

}  // namespace toolkit
