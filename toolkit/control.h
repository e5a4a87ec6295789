#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace toolkit {

// Places and sizes are in twips: 1/1440 inch, 15 to a pixel at 96 dpi.
using Twips = int;
inline constexpr Twips kTwipsPerPixel = 15;

// Colour values are 0xBBGGRR. Values with the high bit set name a system colour that the view
// resolves from the platform's palette.
using Colour = std::uint32_t;
namespace system {
inline constexpr Colour window = 0x80000005;
inline constexpr Colour windowText = 0x80000008;
inline constexpr Colour buttonFace = 0x8000000F;
inline constexpr Colour buttonText = 0x80000012;
}  // namespace system
constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }

// Control arrays are addressed by a 16-bit index.
using Index = std::int16_t;

struct Rect {
    Twips left = 0;
    Twips top = 0;
    Twips width = 0;
    Twips height = 0;
    constexpr Twips right() const { return left + width; }
    constexpr Twips bottom() const { return top + height; }
    constexpr bool contains(Twips x, Twips y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// An empty name means the view's default user-interface font.
struct Font {
    std::string name;
    double points = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Alignment { Left, Right, Center };

// One handler per event, as the game connects it. Raising an event runs the handler at once,
// nested inside the statement that raised it.
template <class... Args>
class Event {
public:
    void connect(std::function<void(Args...)> handler) { handler_ = std::move(handler); }
    void raise(Args... args) const {
        if (handler_) handler_(args...);
    }
    bool isConnected() const { return static_cast<bool>(handler_); }

private:
    std::function<void(Args...)> handler_;
};

enum class Kind { Shape, Line, Label, TextBox, CheckBox, OptionButton, Frame, CommandButton, UpDown };

// What changed, so that a view can refresh only that.
// Focus is no property but a request: the control asks for the keyboard focus.
enum class Property { Geometry, Enabled, Text, Colours, Font, Shape, Value, Range, Mark, Focus };

class Control;

class ControlObserver {
public:
    virtual void controlChanged(Control& control, Property property) = 0;

protected:
    ~ControlObserver() = default;
};

class Form;
class Frame;
class Label;

// A control's row and column in a grid of like controls, counted from 0.
struct GridPlace {
    Index row = 0;
    Index column = 0;
    friend constexpr bool operator==(const GridPlace&, const GridPlace&) = default;
};

class Control {
public:
    explicit Control(Kind kind) : kind_(kind) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    Kind kind() const { return kind_; }
    // Windowless controls (shapes, lines, labels) are drawn by their form; the rest are windows.
    bool isWindowless() const { return kind_ == Kind::Shape || kind_ == Kind::Line || kind_ == Kind::Label; }

    const std::string& name() const { return name_; }
    // The index within its control array, or -1 for a control of its own.
    Index index() const { return index_; }
    Form* form() const { return form_; }
    // The frame that holds the control, or nullptr when it stands on the form.
    Frame* container() const { return container_; }

    const Rect& geometry() const { return geometry_; }
    void setGeometry(const Rect& r) { set(geometry_, r, Property::Geometry); }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on) { set(enabled_, on, Property::Enabled); }

    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(std::string tip) { toolTip_ = std::move(tip); }

    // What tells people who cannot see the window what the control is, where its own caption
    // does not: the label beside it and its place in a grid.
    const Label* labelledBy() const { return labelledBy_; }
    void setLabelledBy(const Label* label) { labelledBy_ = label; }
    const std::optional<GridPlace>& gridPlace() const { return gridPlace_; }
    void setGridPlace(Index row, Index column) { gridPlace_ = GridPlace{row, column}; }

    // A name that says what the control is for, where its caption does not; asked for whenever
    // it is read, so that it follows the game. Unset, the caption serves.
    const std::function<std::string()>& accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::function<std::string()> name) { accessibleName_ = std::move(name); }

    // Ask for the keyboard focus, which the view moves to the control's widget.
    void setFocus() {
        if (observer_) observer_->controlChanged(*this, Property::Focus);
    }

    void setObserver(ControlObserver* observer) { observer_ = observer; }

protected:
    template <class T, class V>
    void set(T& field, V&& value, Property property) {
        if (field == value) return;
        field = std::forward<V>(value);
        if (observer_) observer_->controlChanged(*this, property);
    }

private:
    friend class Form;
    template <class>
    friend class ControlArray;

    Kind kind_;
    std::string name_;
    Index index_ = -1;
    Form* form_ = nullptr;
    Frame* container_ = nullptr;
    Rect geometry_;
    bool enabled_ = true;
    std::string toolTip_;
    const Label* labelledBy_ = nullptr;
    std::optional<GridPlace> gridPlace_;
    std::function<std::string()> accessibleName_;
    ControlObserver* observer_ = nullptr;
};

// A control that shows a caption on its back colour.
class CaptionedControl : public Control {
public:
    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string text) { set(caption_, std::move(text), Property::Text); }

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { set(backColor_, c, Property::Colours); }

private:
    std::string caption_;
    Colour backColor_ = system::buttonFace;
};

}  // namespace toolkit
