#include "ui/frmDotrune.h"

namespace {

using toolkit::Index;

bool isEmpty(const toolkit::Shape& dot) { return dot.fillColor() == kBlack; }

Index cellBelow(Index i) { return static_cast<Index>(i + kColumns); }
Index cellAbove(Index i) { return static_cast<Index>(i - kColumns); }

}  // namespace

// The piece walks down one cell a pass, painting the cell it reaches and blanking the one it
// left, until the next cell is taken or the bottom row is passed.
void frmDotrune::Drop(std::int16_t intCol) {
    Index i = intCol;
    while (isEmpty(shpDot(i))) {
        shpDot(i).setFillColor(shpTurn.backColor());
        // The top row has no cell above: that step fails alone and the walk goes on.
        if (toolkit::Shape* above = shpDot.at(cellAbove(i))) above->setFillColor(kBlack);
        i = cellBelow(i);
        if (i > kLastCell) break;
    }
    if (cellAbove(i) == intCol) lblDrop(intCol).setEnabled(false);
}

bool frmDotrune::IsFilled() {
    bool filled = true;
    for (Index i = 0; i <= kLastCell; ++i)
        if (isEmpty(shpDot(i))) filled = false;
    return filled;
}
