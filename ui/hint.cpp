
#include "toolkit/program.h"
#include "ui/frmDotrune.h"

using toolkit::Index;

bool frmDotrune::CanHint() const { return !cmdBegin.isEnabled() && !ComputerToMove() && !hintAsked_; }

// The hardest level's choice for the person to move, shown as the column cursor's place: a
// place, not a colour, and never a move.
void frmDotrune::ShowHint() {
    if (!CanHint()) return;
    hintAsked_ = ReadSituation();
    const unsigned hint = ++hint_;
    ComputerThinker().start(*hintAsked_, engine::Level::Hard, program().rnd(), [this, hint](int column) {
        program().post([this, hint, column] { HintAnswered(hint, column); });
    });
}

void frmDotrune::HintAnswered(unsigned hint, int column) {
    if (hint != hint_ || !hintAsked_) return;
    const engine::Situation asked = *hintAsked_;
    hintAsked_.reset();
    if (column < 0 || cmdBegin.isEnabled() || ComputerToMove() || ReadSituation() != asked) return;
    ColumnCursorTo(static_cast<Index>(column));
    AnnounceHint();
}
