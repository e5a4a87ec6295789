#pragma once

#include "toolkit/control.h"

namespace toolkit {

class UpDown;

// A single-line text box. Its Change is raised whenever its text changes, also when the program
// writes it. A locked box takes no typing: only the program changes its text.
class TextBox : public Control {
public:
    TextBox() : Control(Kind::TextBox) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text == text_) return;
        set(text_, std::move(text), Property::Text);
        changed.raise();
    }

    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a) { set(alignment_, a, Property::Text); }

    bool isLocked() const { return locked_; }
    void setLocked(bool on) { set(locked_, on, Property::Value); }

    // The spinner whose value the box shows, if any: the keys of a spin box, Up and Down, Page Up
    // and Page Down, Home and End, step that spinner from the box as its arrows do.
    UpDown* spinner() const { return spinner_; }
    void setSpinner(UpDown* spinner) { spinner_ = spinner; }

    Event<> changed;

private:
    std::string text_;
    Alignment alignment_ = Alignment::Left;
    bool locked_ = false;
    UpDown* spinner_ = nullptr;
};

}  // namespace toolkit
