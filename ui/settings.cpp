/*
 * Carries the choices of the setup state into the game. The spinner handlers keep the line length
 * within the number of pieces and write the text boxes, whose handlers update intWinLength and the
 * counters.
 */
#include <string>

#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/frmDotrune.h"

using toolkit::Index;

void frmDotrune::UDConnect_Change() {
    const std::int32_t c = UDConnect.value();
    const std::int32_t p = UDPieces.value();
    if (c > p) {
        program().msgBox(toolkit::translate("frmDotrune", "More than number of pieces"), toolkit::Buttons::Ok,
                         toolkit::translate("frmDotrune", "Error"));
        // Undoes one step: with 5 pieces, going from 5 to 6 is refused and returns to 5. The text
        // below therefore reads the value afresh instead of using c.
        UDConnect.setValue(UDConnect.value() - 1);
    }
    txtConnect.setText(std::to_string(UDConnect.value()));
}

void frmDotrune::UDPieces_Change() {
    const std::int32_t c = UDConnect.value();
    const std::int32_t p = UDPieces.value();
    if (c > p) {
        program().msgBox(toolkit::translate("frmDotrune", "Less than Connect"), toolkit::Buttons::Ok,
                         toolkit::translate("frmDotrune", "Error"));
        UDPieces.setValue(UDPieces.value() + 1);
    }
    txtPieces.setText(std::to_string(UDPieces.value()));
}

void frmDotrune::txtConnect_Change() {
    intWinLength = static_cast<std::int16_t>(std::stoi(txtConnect.text()));
}

void frmDotrune::txtPieces_Change() {
    lblGreen.setCaption(txtPieces.text());
    lblRed.setCaption(txtPieces.text());
}

// The indicator's colour is itself the record of who moves; ComputerToMove and ReadSituation read
// it.
void frmDotrune::optFirst_Click(Index index) { shpTurn.setBackColor(index == 0 ? kGreen : kRed); }

void frmDotrune::optShape_Click(Index index) {
    const toolkit::ShapeKind shape = index == 0 ? toolkit::ShapeKind::Circle : toolkit::ShapeKind::Square;
    for (Index i = 0; i < kCells; ++i) shpDot(i).setShape(shape);
}
