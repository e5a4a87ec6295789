#include <charconv>
#include <string>

#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/frmDotrune.h"

namespace {

std::string gameOver() { return toolkit::translate("frmDotrune", "Game Over"); }

// A counter is the caption of its label, read as a number; text that is no number reads as 0.
double piecesLeft(const toolkit::Label& counter) {
    double pieces = 0;
    const std::string& text = counter.caption();
    std::from_chars(text.data(), text.data() + text.size(), pieces);
    return pieces;
}

// Written back as decimal digits: "20" becomes "19".
void countDown(toolkit::Label& counter) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, piecesLeft(counter) - 1);
    counter.setCaption(std::string(digits, written.ptr));
}

toolkit::Colour otherPlayer(toolkit::Colour turn) { return turn == kGreen ? kRed : kGreen; }

}  // namespace

void frmDotrune::lblDrop_Click(toolkit::Index index) {
    Drop(index);
    if (chkInfinite.value() == 0) countDown(shpTurn.backColor() == kGreen ? lblGreen : lblRed);
    Check();
    // Only now, so that the win message names the mover; also after a finished game, so that
    // the other colour begins the next one.
    shpTurn.setBackColor(otherPlayer(shpTurn.backColor()));
}

void frmDotrune::Check() {
    // Every scan runs, so that a move completing lines in several directions has each marked.
    const bool inRow = chkRow();
    const bool inColumn = chkCol();
    const bool inDownDiagonal = chklDiag();
    const bool inUpDiagonal = chkRDiag();
    if (inRow || inColumn || inDownDiagonal || inUpDiagonal) {
        program().msgBox(shpTurn.backColor() == kGreen ? toolkit::translate("frmDotrune", "Green Won")
                                                       : toolkit::translate("frmDotrune", "Red Won"),
                         toolkit::Buttons::Ok, gameOver());
        GameEnd();
        return;
    }
    const bool greenOut = piecesLeft(lblGreen) == 0;
    const bool redOut = piecesLeft(lblRed) == 0;
    const bool filled = IsFilled();
    if (filled || (greenOut && redOut)) {
        program().msgBox(toolkit::translate("frmDotrune", "Draw"), toolkit::Buttons::Ok, gameOver());
        GameEnd();
    }
}

void frmDotrune::GameEnd() {
    if (program().msgBox(toolkit::translate("frmDotrune", "Play Again?"), toolkit::Buttons::YesNo, gameOver()) ==
        toolkit::Answer::No)
        program().end();
    GameDisable();
}
