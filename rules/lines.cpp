#include "ui/frmDotrune.h"

namespace {

using toolkit::Index;

// Steps from one cell of a line to the next.
constexpr Index kStepRight = 1;
constexpr Index kStepDown = kColumns;
constexpr Index kStepDownRight = kColumns + 1;
constexpr Index kStepUpRight = 1 - kColumns;

constexpr Index cellAt(Index row, Index column) { return static_cast<Index>(row * kColumns + column); }

// A step right from column 10 lands on a multiple of kColumns, in column 0.
constexpr bool inColumnZero(Index i) { return i % kColumns == 0; }

// One scan: walks its lines cell by cell, counting the run of cells that match the turn colour
// (blue matches either colour), and paints the first run of intWinLength cells it meets.
class LineScan {
public:
    LineScan(frmDotrune& form, Index step) : form_(form), step_(step) {}

    // Walks the line from its first cell while goesOn holds for the cell reached; true when a
    // run was found and painted. A run never carries over into the next line.
    template <class GoesOn>
    bool line(Index first, GoesOn goesOn) {
        for (Index i = first; goesOn(i); i = static_cast<Index>(i + step_))
            if (visit(i)) return true;
        run_ = 0;
        return false;
    }

    // A straight line of a fixed number of cells.
    bool line(Index first, Index cells) {
        const Index end = static_cast<Index>(first + cells * step_);
        return line(first, [end](Index i) { return i != end; });
    }

    // First the diagonals that start in column 0, top to bottom: they reach the top or bottom row
    // before the right edge. Then those that start in the given row, left to right: they stop at
    // the right edge instead of wrapping into column 0.
    bool diagonals(Index startRow) {
        for (Index row = 0; row < kRows; ++row)
            if (line(cellAt(row, 0), onBoard)) return true;
        for (Index column = 0; column < kColumns; ++column)
            if (line(cellAt(startRow, column), onBoardLeftOfEdge)) return true;
        return false;
    }

private:
    static bool onBoard(Index i) { return i >= 0 && i < kCells; }
    static bool onBoardLeftOfEdge(Index i) { return onBoard(i) && !inColumnZero(i); }

    bool matches(Index i) const {
        const toolkit::Colour colour = form_.shpDot(i).fillColor();
        return colour == form_.shpTurn.backColor() || colour == kBlue;
    }

    bool visit(Index i) {
        run_ = matches(i) ? static_cast<std::int16_t>(run_ + 1) : std::int16_t{0};
        if (run_ != form_.intWinLength) return false;
        paintRunEndingAt(i);
        return true;
    }

    void paintRunEndingAt(Index i) {
        for (std::int16_t k = 0; k < form_.intWinLength; ++k)
            form_.shpDot(static_cast<Index>(i - k * step_)).setFillColor(kBlue);
    }

    frmDotrune& form_;
    const Index step_;
    std::int16_t run_ = 0;
};

}  // namespace

bool frmDotrune::chkRow() {
    LineScan scan(*this, kStepRight);
    for (Index row = 0; row < kRows; ++row)
        if (scan.line(cellAt(row, 0), kColumns)) return true;
    return false;
}

bool frmDotrune::chkCol() {
    LineScan scan(*this, kStepDown);
    for (Index column = 0; column < kColumns; ++column)
        if (scan.line(cellAt(0, column), kRows)) return true;
    return false;
}

bool frmDotrune::chklDiag() {
    LineScan scan(*this, kStepDownRight);
    return scan.diagonals(0);
}

bool frmDotrune::chkRDiag() {
    LineScan scan(*this, kStepUpRight);
    return scan.diagonals(kRows - 1);
}
