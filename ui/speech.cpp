#include <charconv>
#include <string>

#include "toolkit/program.h"
#include "toolkit/translate.h"
#include "ui/frmDotrune.h"

using toolkit::Colour;
using toolkit::Index;

namespace {

using toolkit::substitute;
using toolkit::translate;

std::string playerName(Colour colour) {
    return colour == kGreen ? translate("Speech", "Green") : translate("Speech", "Red");
}

// A counter's caption is a whole number, as the rules write it; the plural follows it in every
// language.
std::string piecesLeft(const std::string& count) {
    int n = 0;
    std::from_chars(count.data(), count.data() + count.size(), n);
    return count == "1" ? translate("Speech", "%n piece left", nullptr, n)
                        : translate("Speech", "%n pieces left", nullptr, n);
}

}  // namespace

// Drop labels say which column they drop in; counters say whose pieces they count.
void frmDotrune::SetUpSpokenNames() {
    setGridName(translate("Speech", "Board"));
    for (Index c = 0; c < kColumns; ++c)
        lblDrop(c).setAccessibleName(
            [c] { return substitute(translate("Speech", "Drop in column %1"), {std::to_string(c + 1)}); });
    auto counter = [this](const toolkit::Label& label, Colour player) {
        return [this, &label, player] {
            const bool unlimited = chkInfinite.value() != 0 && InPlay();
            return substitute(translate("Speech", "%1: %2"),
                              {playerName(player),
                               unlimited ? translate("Speech", "unlimited pieces") : piecesLeft(label.caption())});
        };
    };
    lblGreen.setAccessibleName(counter(lblGreen, kGreen));
    lblRed.setAccessibleName(counter(lblRed, kRed));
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
    announce(substitute(
        translate("Speech", "%1, column %2, row %3. %4 to move."),
        {playerName(mover), std::to_string(column + 1), std::to_string(row + 1), playerName(shpTurn.backColor())}));
}

// Where the cursor stands, so that a player who cannot see it finds the column, column 11 too.
void frmDotrune::AnnounceColumnCursor() {
    const std::string column = std::to_string(intCursor + 1);
    announce(substitute(
        lblDrop(intCursor).isEnabled() ? translate("Speech", "Column %1") : translate("Speech", "Column %1, full"),
        {column}));
}
