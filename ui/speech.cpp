#include <string>

#include "toolkit/program.h"
#include "ui/frmDotrune.h"

using toolkit::Colour;
using toolkit::Index;

namespace {

std::string playerName(Colour colour) { return colour == kGreen ? "Green" : "Red"; }

std::string piecesLeft(const std::string& count) { return count + (count == "1" ? " piece left" : " pieces left"); }

}  // namespace

// Drop labels say which column they drop in; counters say whose pieces they count.
void frmDotrune::SetUpSpokenNames() {
    setGridName("Board");
    for (Index c = 0; c < kColumns; ++c)
        lblDrop(c).setAccessibleName([c] { return "Drop in column " + std::to_string(c + 1); });
    auto counter = [this](const toolkit::Label& label, const char* player) {
        return [this, &label, player] {
            const bool unlimited = chkInfinite.value() != 0 && InPlay();
            return std::string(player) + ": " +
                   (unlimited ? std::string("unlimited pieces") : piecesLeft(label.caption()));
        };
    };
    lblGreen.setAccessibleName(counter(lblGreen, "Green"));
    lblRed.setAccessibleName(counter(lblRed, "Red"));
}

void frmDotrune::clickLabel(toolkit::Label& label) {
    if (lblDrop.at(label.index()) == &label)
        PlayColumn(label.index());
    else
        label.click();
}

// The click goes through the label, which takes it only while enabled and lets it through to
// the move only while the players may move.
void frmDotrune::PlayColumn(Index column) { lblDrop(column).click(); }

void frmDotrune::AnnounceMove(Index column, Colour mover) {
    Index row = 0;
    while (row < kRows - 1 && shpDot(static_cast<Index>(row * kColumns + column)).fillColor() == kBlack) ++row;
    announce(playerName(mover) + ", column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1) + ". " +
             playerName(shpTurn.backColor()) + " to move.");
}

// Where the cursor stands, so that a player who cannot see it finds the column, column 11 too.
void frmDotrune::AnnounceColumnCursor() {
    announce("Column " + std::to_string(intCursor + 1) + (lblDrop(intCursor).isEnabled() ? "" : ", full"));
}
