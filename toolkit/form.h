#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/keys.h"

namespace toolkit {

class Menu;
class MenuItem;
class Label;
class Program;
class Timer;

class FormObserver {
public:
    // Something happened that people who cannot see the window should hear at once.
    virtual void announced(const std::string& text) = 0;
    virtual void captionChanged() = 0;
    // What the controls' spoken names are made of has changed, beyond their own properties.
    virtual void namesChanged() = 0;

protected:
    ~FormObserver() = default;
};

enum class BorderStyle { None, FixedSingle };

// A window of the program. A form's constructor builds its controls and adds them in drawing
// order, back to front; the program then raises its Load event. The windowed controls lie in
// front of all windowless ones.
class Form {
public:
    explicit Form(Program& program) : program_(program) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    Program& program() const { return program_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) {
        if (text == caption_) return;
        caption_ = std::move(text);
        if (observer_) observer_->captionChanged();
    }
    Twips clientWidth() const { return clientWidth_; }
    Twips clientHeight() const { return clientHeight_; }
    void setClientSize(Twips width, Twips height) {
        clientWidth_ = width;
        clientHeight_ = height;
    }
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { backColor_ = c; }
    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style) { borderStyle_ = style; }
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool on) { showInTaskbar_ = on; }
    // Icon and picture name images the program carries within itself; empty for none.
    const std::string& icon() const { return icon_; }
    void setIcon(std::string name) { icon_ = std::move(name); }
    // The picture is drawn unscaled with its top-left corner at the client area's.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string name) { picture_ = std::move(name); }

    // What the colours that shapes show mean, in words for people who cannot see them.
    void setColourNames(std::map<Colour, std::string> names) { colourNames_ = std::move(names); }
    // The words for a colour, or an empty text for a colour without a meaning.
    std::string colourName(Colour c) const {
        const auto it = colourNames_.find(c);
        return it == colourNames_.end() ? std::string() : it->second;
    }
    // A colour that marks shapes rather than filling them, as a winning line's does: a shape that
    // shows it is told by the colour it showed before, followed by these words.
    void setColourMark(Colour mark, std::string words) {
        colourMark_ = mark;
        markWords_ = std::move(words);
    }
    const std::optional<Colour>& colourMark() const { return colourMark_; }
    const std::string& markWords() const { return markWords_; }

    bool isVisible() const { return visible_; }
    // Make the form visible, centred on the screen.
    void show();
    // Close the form; it is destroyed, with its controls and timers, once the running handler
    // has finished.
    void unload();

    Event<> loaded;
    // The user asked for the window's context menu: a right-click on its background, or the
    // Menu key or Shift+F10 from the keyboard. Only a form with a context menu is asked.
    Event<> menuRequested;
    Menu* contextMenu() const { return contextMenu_; }
    void setContextMenu(Menu* menu) { contextMenu_ = menu; }
    // Show a menu where the user asked for it and wait for a choice; the chosen item's Click
    // runs before this returns.
    void popupMenu(Menu& menu);
    // A key went down while the form's window has the focus, before the focused control sees
    // it; a handler that gives the key a meaning marks it handled.
    Event<KeyPress&> keyDown;
    // A mouse button went down on the form itself, not on one of its windowed controls.
    Event<> mouseDown;
    // The program is ending: raised on every loaded form before any window closes, so that work
    // a form runs apart from its windows (a thread thinking) stops first instead of vying with
    // the windows' teardown for the processor. A handler must not end the program itself.
    Event<> programEnding;

    // The user clicked a label, with the mouse or through the accessibility interface: by
    // default this raises its Click. A form that follows what clicks do stands in front of it.
    virtual void clickLabel(Label& label);

    // Tell people who cannot see the window what just happened.
    void announce(const std::string& text) {
        if (observer_) observer_->announced(text);
    }
    void setObserver(FormObserver* observer) { observer_ = observer; }
    // Something that the controls' spoken names are made of has changed: they are told anew.
    void namesChanged() {
        if (observer_) observer_->namesChanged();
    }
    // A name for the grid of controls with a grid place.
    const std::string& gridName() const { return gridName_; }
    void setGridName(std::string name) { gridName_ = std::move(name); }

    // Every control of the form, in drawing order, back to front.
    const std::vector<Control*>& controls() const { return controls_; }
    // The controls that stand on the form itself rather than in a frame.
    const std::vector<Control*>& children() const { return children_; }
    const std::vector<Control*>& tabOrder() const { return tabOrder_; }
    const std::vector<Timer*>& timers() const { return timers_; }

protected:
    void add(Control& control, std::string name, Frame* container = nullptr);
    void add(Timer& timer) { timers_.push_back(&timer); }
    void setTabOrder(std::vector<Control*> order) { tabOrder_ = std::move(order); }

private:
    friend class Program;

    Program& program_;
    std::string caption_;
    Twips clientWidth_ = 0;
    Twips clientHeight_ = 0;
    Colour backColor_ = system::buttonFace;
    BorderStyle borderStyle_ = BorderStyle::FixedSingle;
    bool showInTaskbar_ = true;
    std::string icon_;
    std::string picture_;
    bool visible_ = false;
    std::map<Colour, std::string> colourNames_;
    std::optional<Colour> colourMark_;
    std::string markWords_;
    Menu* contextMenu_ = nullptr;
    std::string gridName_;
    FormObserver* observer_ = nullptr;
    std::vector<Control*> controls_;
    std::vector<Control*> children_;
    std::vector<Control*> tabOrder_;
    std::vector<Timer*> timers_;
};

}  // namespace toolkit
