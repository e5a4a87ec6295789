#pragma once

#include <charconv>
#include <string>

#include "toolkit/label.h"

// A remaining-pieces counter is the caption of its label: the decimal text of a whole number.
inline int piecesOf(const toolkit::Label& counter) {
    int pieces = 0;
    const std::string& text = counter.caption();
    std::from_chars(text.data(), text.data() + text.size(), pieces);
    return pieces;
}
