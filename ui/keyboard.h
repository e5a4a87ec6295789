#pragma once

#include <cstddef>
#include <vector>

#include "toolkit/keys.h"

class frmDotrune;

// One binding of the keyboard: the keys, the words the help uses for them and for what they do,
// and the command they run. A command learns which of its keys was pressed by its place in
// strokes; it runs once for each press, and for a key held down only where it repeats.
struct KeyBinding {
    const char* keys;
    const char* action;
    std::vector<toolkit::KeyStroke> strokes;
    void (frmDotrune::*command)(std::size_t which);
    // Only in the play state; in the setup state the keys go on to the focused control.
    bool inPlayOnly;
    bool repeats;
};

// Every key the game gives a meaning to, once; the help's Keyboard section says the same.
const std::vector<KeyBinding>& keyBindings();
