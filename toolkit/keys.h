#pragma once

namespace toolkit {

// A key as the game sees it, whatever the platform calls it. Keys the game gives no meaning to
// arrive as Other, and go on to the control that has the focus.
enum class Key {
    Other,
    Left,
    Right,
    Down,
    F1,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    H,
    N,
    Q,
    Z,
};

// One press of a key, with the modifiers held; a repeat comes from a key held down.
struct KeyStroke {
    Key key = Key::Other;
    bool control = false;
    bool shift = false;
    bool alt = false;
    bool repeat = false;
    // Two strokes are the same binding whether or not one of them repeats.
    constexpr bool sameKeys(const KeyStroke& other) const {
        return key == other.key && control == other.control && shift == other.shift && alt == other.alt;
    }
};

// The form's answer to a key: handled means the focused control does not see it.
struct KeyPress {
    KeyStroke stroke;
    bool handled = false;
};

}  // namespace toolkit
