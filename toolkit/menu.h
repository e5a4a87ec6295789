#pragma once

#include <string>
#include <vector>

#include "toolkit/control.h"

namespace toolkit {

// An item of a pop-up menu: a caption, with a check mark when it is one of a choice, greyed
// out while disabled.
class MenuItem {
public:
    MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { caption_ = std::move(text); }
    bool isCheckable() const { return checkable_; }
    void setCheckable(bool on) { checkable_ = on; }
    bool isChecked() const { return checked_; }
    void setChecked(bool on) { checked_ = on; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    Event<> clicked;
    // The user chose the item.
    void click() {
        if (enabled_) clicked.raise();
    }

private:
    std::string caption_;
    bool checkable_ = false;
    bool checked_ = false;
    bool enabled_ = true;
};

// A pop-up menu: its items in order, in groups under headings.
class Menu {
public:
    // Either an item or the heading of the items that follow it.
    struct Entry {
        MenuItem* item = nullptr;
        std::string heading;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    void add(MenuItem& item) { entries_.push_back({&item, {}}); }
    void addHeading(std::string heading) { entries_.push_back({nullptr, std::move(heading)}); }

private:
    std::vector<Entry> entries_;
};

}  // namespace toolkit
