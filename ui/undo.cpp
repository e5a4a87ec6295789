#include <string>

#include "ui/counters.h"
#include "ui/frmDotrune.h"

using toolkit::Index;

namespace {

// The lowest empty cell of a column, where its next piece comes to rest, or -1 when it is full.
Index landingRow(const frmDotrune& f, Index column) {
    for (Index row = kRows - 1; row >= 0; --row)
        if (f.shpDot(static_cast<Index>(row * kColumns + column)).fillColor() == kBlack) return row;
    return -1;
}

void countUp(toolkit::Label& counter) { counter.setCaption(std::to_string(piecesOf(counter) + 1)); }

}  // namespace

void frmDotrune::PlayMove(Index column) {
    const Index row = landingRow(*this, column);
    const MoveMade move{column, row, shpTurn.backColor()};
    moving_ = move;
    lblDrop_Click(column);
    moving_.reset();
    // A finished game has nothing to take back, its message has been shown, and its board no
    // longer takes a column.
    if (cmdBegin.isEnabled()) {
        history_.clear();
        HideColumnCursor();
    } else if (row >= 0) {
        history_.push_back({column, row});
        AnnounceMove(move);
    }
}

bool frmDotrune::CanUndo() const {
    if (cmdBegin.isEnabled() || history_.empty()) return false;
    if (ComputerToMove()) return true;
    // Against the computer a person's move must be among those taken back; the computer's first
    // move alone is not one to undo.
    const std::optional<toolkit::Colour> computer = ComputerColour();
    if (!computer) return true;
    for (const Played& move : history_)
        if (shpDot(static_cast<Index>(move.row * kColumns + move.column)).fillColor() != *computer) return true;
    return false;
}

void frmDotrune::UndoMove() {
    if (!CanUndo()) return;
    std::vector<MoveMade> taken;
    if (ComputerToMove()) {
        // Its reply is called off first, so that it can never land after the undo.
        StopComputer();
        taken.push_back(TakeBack());
    } else {
        taken.push_back(TakeBack());
        while (ComputerToMove() && !history_.empty()) taken.push_back(TakeBack());
    }
    AnnounceUndo(taken);
    ComputerTurn();
}

// Exactly what the move did, undone: its cell empty again, the mover's counter back up unless
// pieces are unlimited, the mover to move, and its column's label enabled again.
frmDotrune::MoveMade frmDotrune::TakeBack() {
    const Played move = history_.back();
    history_.pop_back();
    toolkit::Shape& dot = shpDot(static_cast<Index>(move.row * kColumns + move.column));
    const toolkit::Colour mover = dot.fillColor();
    dot.setFillColor(kBlack);
    if (chkInfinite.value() == 0) countUp(mover == kGreen ? lblGreen : lblRed);
    shpTurn.setBackColor(mover);
    lblDrop(move.column).setEnabled(true);
    return {move.column, move.row, mover};
}
