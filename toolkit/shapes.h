#pragma once

#include "toolkit/control.h"

namespace toolkit {

// A shape's kind is a code the game may set at run time.
enum class ShapeKind { Rectangle = 0, Square = 1, Circle = 3 };

enum class Style { Transparent, Opaque };

// A windowless shape. The back colour fills its outline when opaque, the fill colour over it
// when the fill is solid, and a one-pixel border is drawn in the border colour.
class Shape : public Control {
public:
    Shape() : Control(Kind::Shape) {}

    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind s) { set(shape_, s, Property::Shape); }

    Colour fillColor() const { return fillColor_; }
    void setFillColor(Colour c) { set(fillColor_, c, Property::Colours); }
    Style fillStyle() const { return fillStyle_; }
    void setFillStyle(Style s) { set(fillStyle_, s, Property::Colours); }

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour c) { set(backColor_, c, Property::Colours); }
    Style backStyle() const { return backStyle_; }
    void setBackStyle(Style s) { set(backStyle_, s, Property::Colours); }

    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour c) { set(borderColor_, c, Property::Colours); }

private:
    ShapeKind shape_ = ShapeKind::Rectangle;
    Colour fillColor_ = 0x000000;
    Style fillStyle_ = Style::Transparent;
    Colour backColor_ = system::window;
    Style backStyle_ = Style::Transparent;
    Colour borderColor_ = system::windowText;
};

// A windowless straight line from (x1, y1) to (x2, y2), one pixel wide.
class Line : public Control {
public:
    Line() : Control(Kind::Line) {}

    Twips x1() const { return x1_; }
    Twips y1() const { return y1_; }
    Twips x2() const { return x2_; }
    Twips y2() const { return y2_; }
    void setPoints(Twips x1, Twips y1, Twips x2, Twips y2);

    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour c) { set(borderColor_, c, Property::Colours); }

private:
    Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    Colour borderColor_ = system::windowText;
};

}  // namespace toolkit
